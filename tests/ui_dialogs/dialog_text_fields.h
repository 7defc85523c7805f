#pragma once
// The text fields of every editor, typed into as a user types: one character
// at the end of the field's box, then OK. The field then holds its text
// with that character (when the box takes it: the field's width and the
// box's length) and nothing else of the data changes but what OK without an
// edit changes.
#include <functional>
#include <string>
#include <vector>

#include "dialog_normalisations.h"

namespace k26::test {

enum class Typing {
    Typed,      // typed and stored by OK
    NoBox,      // the field has no box to type into here (hidden, disabled)
    OkRefused,  // OK refused with a message (the editor's own check)
};

struct TypedField {
    std::string name;    // the editor and the field
    std::string editor;  // the editor's name in the normalisation table
    // Opens the editor on the working data, types the character at the end
    // of the field's box, presses OK (Cancel after a refused OK).
    std::function<Typing()> type;
    // What the field holds afterwards, put into `expected`, from the data
    // `before` the editor was opened.
    std::function<void(const DataSnapshot& before, DataSnapshot& expected)> expect;
};

// The text fields of every editor for the data set in the working data.
// Code lists, the 2-tone names and the book are typed into in a few rows
// of each kind (first, middle, last).
std::vector<TypedField> TypedFields(const DataSnapshot& data);

}  // namespace k26::test
