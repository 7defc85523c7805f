#pragma once
// The dialog kit's text path: a text box that edits one fixed-width field
// of the records (FieldText), and a row of one-character boxes that edit one
// field together (BoxedFieldText).
//
// Show() puts the field's bytes into the box, decoded in the code page of
// the user interface; Bytes() gives back what OK stores: the bytes as they
// came while the box shows them unchanged, else the box text in the same
// code page, whole characters, cut at the field's width. Input that could
// not be stored whole (a character the code page lacks, more bytes than
// the field holds) is refused as it is typed or pasted; the box's own key
// filter stays the dialog's and only sees what comes in.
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

    // Puts `bytes` (a rewritten value, after Show) into the box as the text
    // they show in the field's code page; a box showing that text already is
    // left as it is. What OK stores follows from the text, as after typing.
    void SetBytes(std::string_view bytes);

    // What the box stores now.
    std::string Bytes() const;
    // Whether the box no longer shows what Show() put there.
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
    // on after a typed one, the last box excepted.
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
    template <std::size_t N>
    FixedText<N> Field() const {
        return field_.StoreField<N>(Texts());
    }

private:
    std::vector<std::string> Texts(std::size_t replaced = static_cast<std::size_t>(-1),
                                   const QString& text = QString()) const;

    std::vector<TextBox*> boxes_;
    BoxedFieldText field_;
    bool shown_ = false;
};

}  // namespace k26
