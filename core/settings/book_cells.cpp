/*
 * Grid rules for the communication book: row r from 1 to 128 maps to entry r - 1, and every lookup
 * and store checks row and column first, so the heading row and column 0 never reach an entry. Key
 * codes go through BookEditorKey, which hands printable characters to BookCellChar; edited texts
 * are written through the Stored template, which pads with NULs and blanks.
 */
#include "core/settings/book_cells.h"

#include "core/texts/fixed_text.h"

namespace k26 {
namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kEnter = 13;

// Row 0 (the heading) and rows past the book give null, which BookCellBytes turns into an empty
// text.
const CommBookEntry* EntryOfRow(const CommBook& book, int row) {
    if (row < 1 || row > static_cast<int>(kCommBookSize)) return nullptr;
    return &book[static_cast<std::size_t>(row - 1)];
}

// The trimmed text, then `nulsFirst` NUL characters when it is empty, one
// NUL when it is shorter than the field, blanks to the end.
template <std::size_t N>
FixedText<N> Stored(std::string_view text, std::size_t nulsWhenEmpty) {
    std::string s = TrimAtNull(text);
    FixedText<N> field;
    field.fill(' ');
    if (s.empty()) {
        // The call ID passes 2 and the name 1, so an empty call ID becomes two NULs and three
        // blanks.
        for (std::size_t i = 0; i < nulsWhenEmpty && i < N; ++i) field[i] = '\0';
        return field;
    }
    // A text longer than the field is cut and gets no NUL: "ABCDEFGH" as a name stores "ABCDEFG".
    if (s.size() > N) s.resize(N);
    for (std::size_t i = 0; i < s.size(); ++i) field[i] = s[i];
    // "12" as a call ID stores '1', '2', a NUL and two blanks.
    if (s.size() < N) field[s.size()] = '\0';
    return field;
}

}  // namespace

bool IsBookEditCell(int row, int col) {
    return row >= 1 && row <= static_cast<int>(kCommBookSize) && (col == kBookCallIdCol || col == kBookNameCol);
}

int BookCellMaxLength(int col) {
    if (col == kBookCallIdCol) return 5;
    if (col == kBookNameCol) return 7;
    return 0;
}

char BookCellChar(int col, char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126 || (col != kBookCallIdCol && col != kBookNameCol)) return '\0';
    if (c >= '0' && c <= '9') return c;
    if (col != kBookNameCol) return '\0';
    // Only the name column gets this far: 'q' becomes 'Q' here, while in the call ID column it was
    // refused above.
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || c == ' ') return c;
    return '\0';
}

BookKey BookEditorKey(int col, int keyAscii) {
    // The clipboard codes are control codes too, so they must be swallowed before control codes
    // pass; Enter is checked first for the same reason, so it moves on instead of passing.
    if (keyAscii == kCtrlX || keyAscii == kCtrlV || keyAscii == kCtrlC) return {};
    if (keyAscii == kEnter) return {BookKey::NextField, 0};
    if (keyAscii < 0 || keyAscii > 127) return {};
    if (keyAscii < 32 || keyAscii == 127) return {BookKey::Pass, keyAscii};
    const char mapped = BookCellChar(col, static_cast<char>(keyAscii));
    if (mapped == '\0') return {};
    return {BookKey::Pass, static_cast<unsigned char>(mapped)};
}

FixedText<5> StoredCallId(std::string_view text) {
    // An empty call ID becomes one NUL, which is then stored like any short
    // text: followed by a NUL, so two NULs in all.
    return Stored<5>(text, 2);
}

FixedText<7> StoredName(std::string_view text) { return Stored<7>(text, 1); }

std::string BookCellBytes(const CommBook& book, int row, int col) {
    const CommBookEntry* e = EntryOfRow(book, row);
    if (!e) return {};
    switch (col) {
        case kBookNumberCol: return std::to_string(row - 1);
        case kBookCallIdCol: return TrimAtNull(e->CallId);
        case kBookNameCol: return TrimAtNull(e->Name);
        default: return {};
    }
}

bool StoreBookCell(CommBook& book, int row, int col, std::string_view text) {
    if (!IsBookEditCell(row, col)) return false;
    CommBookEntry& e = book[static_cast<std::size_t>(row - 1)];
    if (col == kBookCallIdCol) {
        e.CallId = StoredCallId(text);
    } else {
        e.Name = StoredName(text);
    }
    return true;
}

}  // namespace k26
