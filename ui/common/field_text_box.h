#pragma once
// The dialog kit's text path: a text box that edits one fixed-width field
// of the records (FieldText), and a row of one-character boxes that edit one
// field together (BoxedFieldText).
//
// Show() puts the field's bytes into the box, decoded in the code page of
// the user interface, each shown character with its own bytes; every edit
// the user makes in the box goes to the field as the box knows it (where,
// what removed, what inserted), so Bytes() gives back what OK stores: the
// bytes of the characters the user left, those the code page cannot show
// included, and the new ones in the same code page. Input that could not
// be stored as it shows (a character the code page lacks, a byte running
// into a kept one to make another character, more bytes than the field
// holds) is refused as it is typed or pasted; the box's own key filter
// stays the dialog's and only sees what comes in.
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/texts/field_text.h"

namespace k26 {

class TextBox;

class FieldTextBox {
public:
    FieldTextBox() = default;
    FieldTextBox(const FieldTextBox&) = delete;  // the box's acceptor points here
    FieldTextBox& operator=(const FieldTextBox&) = delete;

    // Binds the box; call once, before Show.
    void Attach(TextBox* box);

    // Shows a field's text (its bytes as TrimAtNull gives them) of a field
    // `width` bytes wide.
    void Show(std::string_view bytes, std::size_t width);
    template <std::size_t N>
    void Show(const FixedText<N>& field) {
        Show(TrimAtNull(field), N);
    }

    // Puts `bytes` (a rewritten value, after Show) into the field and the box
    // as the text they show in the field's code page; a box showing that
    // text already is left as it is. Edits go on from those bytes.
    void SetBytes(std::string_view bytes);

    // What the box stores now.
    std::string Bytes() const;
    // Whether the box no longer stores what Show() put there.
    bool Edited() const;

private:
    TextBox* box_ = nullptr;
    FieldText field_;
    bool shown_ = false;
};

class FieldTextBoxes {
public:
    FieldTextBoxes() = default;
    FieldTextBoxes(const FieldTextBoxes&) = delete;
    FieldTextBoxes& operator=(const FieldTextBoxes&) = delete;

    // Binds the boxes, one a character of the field; call once. Each takes
    // one character, selects it when the focus comes, and sends the focus
    // on after a typed one of codes 32 to 126, the last box excepted.
    void Attach(std::vector<TextBox*> boxes);

    // Box k shows character k of the field (its bytes as TrimAtNull gives
    // them); a blank leaves its box empty with `blankShowsEmpty`.
    void Show(std::string_view bytes, std::size_t width, bool blankShowsEmpty);
    template <std::size_t N>
    void Show(const FixedText<N>& field, bool blankShowsEmpty) {
        Show(TrimAtNull(field), N, blankShowsEmpty);
    }

    // The field the boxes store: their characters joined, an empty box a
    // blank, padded with blanks.
    std::string Bytes() const { return field_.Store(); }
    template <std::size_t N>
    FixedText<N> Field() const {
        return field_.StoreField<N>();
    }

private:
    std::vector<TextBox*> boxes_;
    BoxedFieldText field_;
    bool shown_ = false;
};

}  // namespace k26
