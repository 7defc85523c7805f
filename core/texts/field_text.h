#pragma once
// The one way the editors show a fixed-width text field and store it back.
//
// A field's bytes are shown in a code page (that of the user interface),
// character by character, and each shown character keeps its own bytes: a
// character the code page cannot show (shown as the replacement character)
// keeps them exactly, however the text round it is edited. The editor tells
// the field every edit the user makes (TextEdit: where, how much removed,
// what inserted); what it inserts is encoded in the same code page. An edit
// is refused whole when its result could not be stored as shown: a new
// character without bytes in the code page (the replacement character
// among them), bytes that would run into a kept byte to make another
// character (a lone GBK lead byte followed by "b"), more bytes than the
// field holds. A field nobody edited keeps its bytes as they came.
// Key filters are the editors' own and act on what is typed or pasted; this
// path never filters what the field already held.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/record_types.h"
#include "core/texts/code_page.h"
#include "core/texts/fixed_text.h"
#include "core/texts/fixed_text_fill.h"
#include "core/texts/text_edit.h"

namespace k26 {

class FieldText {
public:
    FieldText() = default;
    // `bytes`: the field's text as the readers take it (TrimAtNull);
    // `width`: the field's size in bytes.
    FieldText(std::string_view bytes, std::size_t width, CodePage page);
    template <std::size_t N>
    static FieldText Of(const FixedText<N>& field, CodePage page) {
        return FieldText(TrimAtNull(field), N, page);
    }

    // What the field stores now: its characters' bytes joined; Shown() is
    // those characters as its box shows them (UTF-8).
    const std::string& Bytes() const { return bytes_; }
    const std::string& Shown() const { return shown_; }
    CodePage Page() const { return page_; }
    std::size_t Width() const { return width_; }
    // Whether the bytes differ from those the field came with.
    bool Edited() const { return bytes_ != original_; }

    // Whether `edit` can be stored as it will show.
    bool Accepts(const TextEdit& edit) const;
    // Makes `edit`; false, and nothing changes, when it is refused.
    bool Apply(const TextEdit& edit);
    // Goes back to the latest state of this field that showed `text` (an
    // undo or redo of the box, which names no edit); false when there is
    // none, or it no longer fits.
    bool Recall(std::string_view text);
    // The field holds `bytes` now (a value the dialog rewrote).
    void SetBytes(std::string_view bytes);
    // The field takes `text`, which code put into its box (no edit names
    // it): the characters equal at either end keep their bytes, the others
    // are encoded, whole characters within the width; a character without
    // bytes is left out, and bytes that run together show as the character
    // they make. Shown() then tells what the box must show.
    void Follow(std::string_view text);

    struct Character {
        std::string Bytes;
        std::string Shown;  // one character, UTF-8
        bool operator==(const Character&) const = default;
    };
    const std::vector<Character>& Characters() const { return characters_; }

private:
    // The characters `edit` makes of these; nothing when one it brings has
    // no bytes in the code page that show it again.
    std::optional<std::vector<Character>> AfterEdit(const TextEdit& edit) const;
    void Take(std::vector<Character> characters);

    std::vector<Character> characters_;
    std::string bytes_;
    std::string shown_;
    std::string original_;
    std::size_t width_ = 0;
    CodePage page_ = CodePage::Windows1252;
    std::vector<std::vector<Character>> history_;  // every state, the latest last
};

// A field shown as a text (a grid cell, say) takes the text back: unchanged
// while the text is what the field shows; else the field follows the text
// (Follow: the characters equal at either end keep their bytes, the others
// are encoded, whole characters within the width) and stores the result as
// TrimAtNull reads it, with the record's padding (one NUL, then blanks).
template <std::size_t N>
void StoreShownText(FixedText<N>& field, std::string_view shown, CodePage page) {
    FieldText text = FieldText::Of(field, page);
    if (shown == text.Shown()) return;
    text.Follow(shown);
    const std::string bytes = TrimAtNull(text.Bytes());
    if (bytes != TrimAtNull(field)) SetFixedText(field, bytes);
}

// A field shown one character a box (the channel name, the power-on
// message): box k shows character k of the field, an empty box past its
// end; a blank shows as a blank, or leaves its box empty with
// `blankShowsEmpty`. The boxes store their characters joined in box order,
// an empty box a blank, padded with blanks to the width (no NUL). Each box
// is edited as a field of its own, and an edit of one box is refused when
// the boxes together could not be stored as they show (more bytes than
// the width, a byte running into its neighbour's).
class BoxedFieldText {
public:
    BoxedFieldText() = default;
    BoxedFieldText(std::string_view bytes, std::size_t width, CodePage page, bool blankShowsEmpty);
    template <std::size_t N>
    static BoxedFieldText Of(const FixedText<N>& field, CodePage page, bool blankShowsEmpty) {
        return BoxedFieldText(TrimAtNull(field), N, page, blankShowsEmpty);
    }

    std::size_t Count() const { return boxes_.size(); }  // as many as the width
    const FieldText& Box(std::size_t k) const { return boxes_[k]; }

    bool Accepts(std::size_t k, const TextEdit& edit) const;
    bool Apply(std::size_t k, const TextEdit& edit);
    bool Recall(std::size_t k, std::string_view text);
    // Box k follows `text` as FieldText::Follow does, unless the boxes
    // could then not be stored as they show: then it keeps what it held.
    // Box(k).Shown() tells what the box must show.
    void Follow(std::size_t k, std::string_view text);

    // The field's `width` bytes.
    std::string Store() const;
    template <std::size_t N>
    FixedText<N> StoreField() const {
        FixedText<N> field;
        SetBlankPaddedText(field, Store());
        return field;
    }

private:
    // Whether the boxes, box k as `box`, can be stored as they show.
    bool Storable(std::size_t k, const FieldText& box) const;

    std::vector<FieldText> boxes_;
    std::size_t width_ = 0;
};

}  // namespace k26
