#pragma once
// The rules of the communication book's grid: what each cell shows, which
// keys its in-cell editor takes, and how an edited text is stored.
//
// Row r (1 to 128) shows entry r - 1: column 0 its number, column 1 the
// call ID, column 2 the name. A call ID takes digits only; a name takes
// capital letters (small ones are turned into capitals), digits and the
// space. A stored value shorter than its field is followed by one NUL and
// padded with blanks; what a cell shows is the field up to that NUL.
#include <string>
#include <string_view>

#include "core/records/comm_book.h"

namespace k26 {

constexpr int kBookGridRows = static_cast<int>(kCommBookSize) + 1;  // with the heading row
constexpr int kBookNumberCol = 0;
constexpr int kBookCallIdCol = 1;
constexpr int kBookNameCol = 2;

// True for the cells an editor works on: rows 1 to 128, columns 1 and 2.
bool IsBookEditCell(int row, int col);

// How many characters the editor of a column takes: 5, 7, else 0.
int BookCellMaxLength(int col);

// What typing `c` (a code 0 to 127) into the editor of `col` puts there: the
// character itself or its capital, '\0' when the column refuses it. Control
// codes are no characters: they are refused here, as is everything in a
// column without an editor.
char BookCellChar(int col, char c);

// What the editor does with a key code (KeyPress): the clipboard keys
// (Ctrl+X, Ctrl+V, Ctrl+C) and codes outside 0 to 127 are swallowed, Enter
// moves on to the next control, Backspace and the other control codes pass,
// a character passes as BookCellChar maps it or is swallowed.
struct BookKey {
    enum Action { Swallow, Pass, NextField } What = Swallow;
    int Code = 0;  // the code passed on
};
BookKey BookEditorKey(int col, int keyAscii);

// The stored forms of an edited text (trimmed as a field is shown, then
// stored): a call ID of 5 characters as it is, a shorter one followed by a
// NUL and blanks, an empty one as two NULs and three blanks; a name shorter
// than 7 followed by a NUL and blanks, an empty one as a NUL and six blanks.
// A longer text is cut to the field.
FixedText<5> StoredCallId(std::string_view text);
FixedText<7> StoredName(std::string_view text);

// The text of a cell as the grid shows it, as stored bytes (decoded only to
// be shown): the entry number, or the field up to its NUL; "" for a cell
// outside the book.
std::string BookCellBytes(const CommBook& book, int row, int col);

// Stores an edited text (bytes, as the cell's field holds them) into the
// cell's field; false (nothing changed) for a cell that is no edit cell.
bool StoreBookCell(CommBook& book, int row, int col, std::string_view text);

}  // namespace k26
