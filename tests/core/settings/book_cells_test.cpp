// The rules of the communication book's grid: keys each column takes, the
// stored form of an edited text, and what a cell shows.
#include "core/settings/book_cells.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/data/record_defaults.h"
#include "core/texts/fixed_text.h"

namespace k26 {
namespace {

using namespace std::string_view_literals;

// A result of '\0' means the character is refused. The number column and column 3 refuse every
// code, and the name also refuses bytes 128 to 255. The number column's maximum length of 0
// matches it taking no text.
TEST(BookCells, EachColumnTakesItsCharacters) {
    // The call ID takes digits only; the name capitals (small letters become
    // capitals), digits and the space; nothing else in 0 to 127.
    for (int code = 0; code < 128; ++code) {
        SCOPED_TRACE(code);
        const char c = static_cast<char>(code);
        const bool digit = code >= '0' && code <= '9';
        const bool upper = code >= 'A' && code <= 'Z';
        const bool lower = code >= 'a' && code <= 'z';
        EXPECT_EQ(BookCellChar(kBookCallIdCol, c), digit ? c : '\0');
        const char name = digit || upper || code == ' ' ? c : lower ? static_cast<char>(code - 32) : '\0';
        EXPECT_EQ(BookCellChar(kBookNameCol, c), name);
        EXPECT_EQ(BookCellChar(kBookNumberCol, c), '\0');
        EXPECT_EQ(BookCellChar(3, c), '\0');
    }
    for (int code = 128; code < 256; ++code) {
        EXPECT_EQ(BookCellChar(kBookNameCol, static_cast<char>(code)), '\0');
    }
    EXPECT_EQ(BookCellMaxLength(kBookCallIdCol), 5);
    EXPECT_EQ(BookCellMaxLength(kBookNameCol), 7);
    EXPECT_EQ(BookCellMaxLength(kBookNumberCol), 0);
}

// Columns 1 and 2 are the call ID and the name. Clipboard keys are swallowed in both, Enter moves
// to the next field, and Backspace and Ctrl+A pass unchanged. Typed characters follow the column's
// filter, so 'a' passes as 'A' in the name but is swallowed in the call ID. Codes past 127, a
// double-byte character and a negative key are swallowed. The code is checked only for keys that
// pass.
TEST(BookCells, EditorKeys) {
    const struct {
        int col, key;
        BookKey::Action what;
        int code;
    } cases[] = {
        {1, 24, BookKey::Swallow, 0},  // Ctrl+X
        {2, 22, BookKey::Swallow, 0},  // Ctrl+V
        {2, 3, BookKey::Swallow, 0},   // Ctrl+C
        {1, 13, BookKey::NextField, 0},
        {2, 13, BookKey::NextField, 0},
        {1, 8, BookKey::Pass, 8},      // Backspace
        {2, 8, BookKey::Pass, 8},
        {2, 1, BookKey::Pass, 1},      // Ctrl+A
        {1, '7', BookKey::Pass, '7'},
        {1, 'a', BookKey::Swallow, 0},
        {1, ' ', BookKey::Swallow, 0},
        {2, 'a', BookKey::Pass, 'A'},
        {2, 'z', BookKey::Pass, 'Z'},
        {2, 'Q', BookKey::Pass, 'Q'},
        {2, ' ', BookKey::Pass, ' '},
        {2, '-', BookKey::Swallow, 0},
        {2, '.', BookKey::Swallow, 0},
        {2, '\\', BookKey::Swallow, 0},
        {2, '~', BookKey::Swallow, 0},
        {2, 128, BookKey::Swallow, 0},
        {2, 0x4E2D, BookKey::Swallow, 0},  // a double-byte character
        {1, -20, BookKey::Swallow, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "col " << c.col << " key " << c.key);
        const BookKey k = BookEditorKey(c.col, c.key);
        EXPECT_EQ(k.What, c.what);
        if (c.what == BookKey::Pass) {
            EXPECT_EQ(k.Code, c.code);
        }
    }
}

// Each text is cut to its field, loses its trailing blanks and stops at an embedded NUL. A NUL
// follows the text where room is left, and blanks fill the rest. For example, "123456" fills the
// 5-byte call ID with "12345" and no NUL, while the 7-byte name holds "123456\0". Blank-only text
// is stored as empty, with two NULs before the blanks in the call ID and one in the name.
TEST(BookCells, StoredForms) {
    const struct {
        std::string_view text;
        std::string_view callId;  // 5 bytes
        std::string_view name;    // 7 bytes
    } cases[] = {
        {"", "\0\0   "sv, "\0      "sv},
        {"   ", "\0\0   "sv, "\0      "sv},
        {"1", "1\0   "sv, "1\0     "sv},
        {"1234", "1234\0"sv, "1234\0  "sv},
        {"12345", "12345"sv, "12345\0 "sv},
        {"123456", "12345"sv, "123456\0"sv},
        {"1234567", "12345"sv, "1234567"sv},
        {"12345678", "12345"sv, "1234567"sv},
        {"AB 1", "AB 1\0"sv, "AB 1\0  "sv},
        {"AB  ", "AB\0  "sv, "AB\0    "sv},  // trailing blanks go
        {" A", " A\0  "sv, " A\0    "sv},    // leading blanks stay
        {"A\0B"sv, "A\0   "sv, "A\0     "sv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const FixedText<5> id = StoredCallId(c.text);
        const FixedText<7> name = StoredName(c.text);
        EXPECT_EQ(std::string_view(id.data(), 5), c.callId);
        EXPECT_EQ(std::string_view(name.data(), 7), c.name);
        // What the cell then shows is the trimmed text, cut to the field.
        EXPECT_EQ(TrimAtNull(id), TrimAtNull(c.callId));
    }
}

// The store takes the edited bytes as they are: the typing filter saw
// only what was typed, never what the field held before.
TEST(BookCells, TheStoreDoesNotFilterAgain) {
    CommBook book{};
    ClearCommBook(book);
    // Bytes above 127, which typing would refuse, are stored as given.
    ASSERT_TRUE(StoreBookCell(book, 1, kBookNameCol, "\xD5\xC5\xC8\xFD" "1"));
    EXPECT_EQ(std::string_view(book[0].Name.data(), 7), "\xD5\xC5\xC8\xFD" "1\0 "sv);
    // The small letters and the '-' stay as they are, with no letter raised to a capital.
    ASSERT_TRUE(StoreBookCell(book, 2, kBookNameCol, "ab-1"));
    EXPECT_EQ(std::string_view(book[1].Name.data(), 7), "ab-1\0  "sv);
    ASSERT_TRUE(StoreBookCell(book, 3, kBookCallIdCol, "1a"));
    EXPECT_EQ(std::string_view(book[2].CallId.data(), 5), "1a\0  "sv);
}

TEST(BookCells, CellsShowAndStoreTheirEntry) {
    CommBook book{};
    ClearCommBook(book);
    // A cleared book shows the row number less one in the number column and empty texts; rows 1 to
    // 128 are entries 0 to 127.
    for (int row = 1; row <= 128; ++row) {
        EXPECT_EQ(BookCellBytes(book, row, kBookNumberCol), std::to_string(row - 1));
        EXPECT_EQ(BookCellBytes(book, row, kBookCallIdCol), "");
        EXPECT_EQ(BookCellBytes(book, row, kBookNameCol), "");
    }
    ASSERT_TRUE(StoreBookCell(book, 128, kBookCallIdCol, "99"));
    ASSERT_TRUE(StoreBookCell(book, 1, kBookNameCol, "BASE"));
    EXPECT_EQ(std::string_view(book[127].CallId.data(), 5), "99\0  "sv);
    EXPECT_EQ(std::string_view(book[0].Name.data(), 7), "BASE\0  "sv);
    EXPECT_EQ(BookCellBytes(book, 128, kBookCallIdCol), "99");
    EXPECT_EQ(BookCellBytes(book, 1, kBookNameCol), "BASE");
    const CommBook before = book;
    // Row 0, row 129, a negative row, column 0 and column 3 are all outside the edit cells.
    // Storing there fails and leaves the book as it was, and rows outside 1 to 128 show no bytes.
    for (const auto& [row, col] : {std::pair{0, 1}, {129, 1}, {1, 0}, {1, 3}, {-1, 2}}) {
        EXPECT_FALSE(IsBookEditCell(row, col));
        EXPECT_FALSE(StoreBookCell(book, row, col, "1"));
        if (row < 1 || row > 128) {
            EXPECT_EQ(BookCellBytes(book, row, col), "");
        }
    }
    EXPECT_TRUE(book == before);
    EXPECT_TRUE(IsBookEditCell(1, 1));
    EXPECT_TRUE(IsBookEditCell(128, 2));
}

}  // namespace
}  // namespace k26
