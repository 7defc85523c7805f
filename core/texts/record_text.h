#pragma once
// One text of a record, named once for a dialog's row table: what a text
// box shows of the record, how the box's text goes back into it, and what
// the report prints of it.
//
// Either a fixed-width text field, whose bytes the box shows and stores on
// the one field text path (field_text.h) and the report prints decoded:
//
//   RecordText name = RecordText::Field(&ChannelRecord::Name, TextPadding::Blanks);
//
// or a text the record makes (a frequency in MHz), with a rule of its own
// for each way; a made text without a store only shows what other fields
// hold, and one without a print is not printed:
//
//   RecordText rx = RecordText::Made<ChannelRecord>({
//       .Show = [](const ChannelRecord& c) { return FreqDataToText(TrimAtNull(c.RxFreq)); },
//       .Store = [](ChannelRecord& c, std::string_view box) { ... },
//       .Print = [](const ChannelRecord& c) { ... }});
//
// Used on a record of another type it throws std::logic_error, as
// RecordField does.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/records/record_types.h"
#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"

namespace k26 {

// How a stored text fills the rest of its field: with blanks, or with one
// NUL and then blanks.
enum class TextPadding { Blanks, NulThenBlanks };

class RecordText {
public:
    RecordText() = default;

    template <class R, std::size_t N>
    static RecordText Field(FixedText<N> R::*member, TextPadding padding) {
        RecordText t;
        t.record_ = &typeid(R);
        t.width_ = N;
        t.show_ = [member](const void* r) { return TrimAtNull(static_cast<const R*>(r)->*member); };
        t.store_ = [member, padding](void* r, std::string_view bytes) {
            FixedText<N>& field = static_cast<R*>(r)->*member;
            if (padding == TextPadding::NulThenBlanks) {
                SetFixedText(field, bytes);
            } else {
                SetBlankPaddedText(field, bytes);
            }
        };
        t.print_ = [member](const void* r) { return DecodeFieldText(TrimAtNull(static_cast<const R*>(r)->*member)); };
        return t;
    }

    template <class R>
    struct Texts {
        std::function<std::string(const R&)> Show;
        std::function<void(R&, std::string_view)> Store{};
        std::function<std::string(const R&)> Print{};
    };
    template <class R>
    static RecordText Made(Texts<R> texts) {
        RecordText t;
        t.record_ = &typeid(R);
        t.show_ = [show = std::move(texts.Show)](const void* r) { return show(*static_cast<const R*>(r)); };
        if (texts.Store)
            t.store_ = [store = std::move(texts.Store)](void* r, std::string_view box) { store(*static_cast<R*>(r), box); };
        if (texts.Print)
            t.print_ = [print = std::move(texts.Print)](const void* r) { return print(*static_cast<const R*>(r)); };
        return t;
    }

    explicit operator bool() const { return record_ != nullptr; }
    // The field's width in bytes; 0 for a made text.
    std::size_t Width() const { return width_; }
    bool Stores() const { return static_cast<bool>(store_); }
    bool Prints() const { return static_cast<bool>(print_); }

    // What the box shows: a field's bytes (TrimAtNull), else the made text
    // (UTF-8).
    template <class R>
    std::string Show(const R& record) const {
        Check(typeid(R));
        return show_(&record);
    }
    // The box's text (a field's bytes, else UTF-8) into the record; nothing
    // for a text without a store.
    template <class R>
    void Store(R& record, std::string_view text) const {
        Check(typeid(R));
        if (store_) store_(&record, text);
    }
    // What the report prints (UTF-8); empty for a text without a print.
    template <class R>
    std::string Print(const R& record) const {
        Check(typeid(R));
        return print_ ? print_(&record) : std::string();
    }

private:
    void Check(const std::type_info& record) const;

    const std::type_info* record_ = nullptr;
    std::size_t width_ = 0;
    std::function<std::string(const void*)> show_;
    std::function<void(void*, std::string_view)> store_;
    std::function<std::string(const void*)> print_;
};

}  // namespace k26
