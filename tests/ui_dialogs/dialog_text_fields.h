#pragma once
// The text fields of every editor, edited as a user edits them: one
// character typed at the end of the field's box, at its front or in its
// middle, or one character deleted in its middle, then OK. The field then
// holds exactly the edited text (when the box takes the edit: the field's
// width, the box's length, no byte running into a kept one), each
// character the user left with its own bytes, and nothing else of the data
// changes but what OK without an edit changes and what the editor's rules
// make of that field.
#include <functional>
#include <string>
#include <vector>

#include "dialog_normalisations.h"

namespace k26::test {

// What the user does in the field's box (in a row of one-character boxes:
// the box after the text, the first box, the middle box typed over, the
// middle box emptied).
enum class TextStep {
    End,     // a character typed behind the text
    Front,   // a character typed in front of it
    Middle,  // a character typed in its middle
    Delete,  // Backspace behind its middle character
};
const char* StepName(TextStep step);

enum class Typing {
    Typed,      // edited and stored by OK
    NoBox,      // the field has no box to type into here (hidden, disabled)
    OkRefused,  // OK refused with a message (the editor's own check)
};

struct TypedField {
    std::string name;    // the editor and the field
    std::string editor;  // the editor's name in the normalisation table
    // Opens the editor on the working data, makes the step in the field's
    // box, presses OK (Cancel after a refused OK).
    std::function<Typing()> type;
    // What the field holds afterwards, put into `expected`, from the data
    // `before` the editor was opened.
    std::function<void(const DataSnapshot& before, DataSnapshot& expected)> expect;
    // Whether the editor's own check refuses OK after the step on this
    // data (an own ID left short, kill equal to stun); empty: never, but
    // as the editor's rules say for the data before.
    std::function<bool(const DataSnapshot& before)> refusesOk = {};
};

// The text fields of every editor for the data set in the working data,
// each with `step` (End: only where a box has room after the text). Code
// lists, the 2-tone names and the book are edited in a few rows of each
// kind (first, middle, last).
std::vector<TypedField> TypedFields(const DataSnapshot& data, TextStep step);

}  // namespace k26::test
