#pragma once
// The one way the editors show a fixed-width text field and store it back.
//
// A field's bytes are shown in a code page (that of the user interface),
// character by character. What an editor gives back is stored as:
// - the bytes as they came, while the text is the one shown: a field nobody
//   edited keeps its bytes, those the code page cannot show included;
// - otherwise the text in the same code page: the characters left as they
//   were at either end keep their own bytes, the others are encoded. Whole
//   characters only, cut at the field's width on a character boundary.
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

namespace k26 {

// The characters of a UTF-8 text, each as its bytes (a byte that starts no
// sequence is one of its own).
std::vector<std::string_view> Utf8Characters(std::string_view text);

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

    const std::string& Bytes() const { return bytes_; }
    const std::string& Shown() const { return shown_; }  // UTF-8
    CodePage Page() const { return page_; }

    // The bytes the edited text `text` (UTF-8) stores.
    std::string Store(std::string_view text) const;
    // Whether `text` is stored whole: each new character has bytes in the
    // code page and together they fit the width.
    bool Fits(std::string_view text) const;

private:
    struct Character {
        std::string Bytes;
        std::string Shown;
    };
    // The bytes of each character of `text`; nothing for one that has none.
    std::vector<std::optional<std::string>> Pieces(std::string_view text) const;

    std::vector<Character> characters_;
    std::string bytes_;
    std::string shown_;
    std::size_t width_ = 0;
    CodePage page_ = CodePage::Windows1252;
};

// A field that takes a shown text (a grid cell, say): unchanged while the
// text is what the field shows, else the text's bytes with the record's
// padding (one NUL, then blanks).
template <std::size_t N>
void StoreShownText(FixedText<N>& field, std::string_view shown, CodePage page) {
    const FieldText f = FieldText::Of(field, page);
    if (shown == f.Shown()) return;
    SetFixedText(field, f.Store(shown));
}

// A field shown one character a box (the channel name, the power-on
// message): box k shows character k of the field, an empty box past its
// end; a blank shows as a blank, or leaves its box empty with
// `blankShowsEmpty`. The boxes store their characters joined in box order,
// an empty box a blank, padded with blanks to the width (no NUL). A box
// still showing its character keeps that character's bytes; boxes that
// would make more than the width lose whole characters from the end.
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

    // The field's `width` bytes for boxes holding `texts` (UTF-8, one per
    // box).
    std::string Store(const std::vector<std::string>& texts) const;
    template <std::size_t N>
    FixedText<N> StoreField(const std::vector<std::string>& texts) const {
        FixedText<N> field;
        field.fill(' ');
        const std::string bytes = Store(texts);
        for (std::size_t i = 0; i < N && i < bytes.size(); ++i) field[i] = bytes[i];
        return field;
    }
    // Whether the boxes holding `texts` store every character whole.
    bool Fits(const std::vector<std::string>& texts) const;

private:
    // Each box's bytes before the blanks that fill the field up; nothing
    // for a box whose text has no bytes in the code page.
    std::optional<std::string> BoxBytes(std::size_t k, const std::string& text) const;
    std::string Joined(const std::vector<std::string>& texts, bool* whole) const;

    std::vector<FieldText> boxes_;
    std::size_t width_ = 0;
};

}  // namespace k26
