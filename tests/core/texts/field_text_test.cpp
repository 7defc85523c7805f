#include "core/texts/field_text.h"

#include <gtest/gtest.h>

#include "support/text_edit_print.h"

#include <optional>
#include <string>
#include <vector>

namespace k26 {
namespace {

using namespace std::string_literals;

constexpr CodePage kGbk = CodePage::Gbk;
constexpr CodePage kWestern = CodePage::Windows1252;
constexpr const char* kR = "\uFFFD";  // the replacement character

TEST(FieldText, ShowsTheBytesCharacterByCharacter) {
    const struct {
        std::string bytes;
        CodePage page;
        const char* shown;
    } cases[] = {
        {"M\xDCLLER", kWestern, "MÜLLER"},
        {"\xD5\xC5\xC8\xFD", kGbk, "张三"},
        {"\xD5\xC5\xC8\xFD", kWestern, "ÕÅÈý"},
        {"Caf\xE9", kGbk, "Caf\uFFFD"},                  // a lead byte with nothing behind it
        {"a\x81z", kWestern, "a\uFFFDz"},                // a byte the code page lacks
        {"\x81\x8D" "B", kWestern, "\uFFFD\uFFFDB"},     // two of them
        {"\x81\x8D" "B", kGbk, "\u4EB6B"},                // one GBK character
        {"", kGbk, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldText(c.bytes, 7, c.page).Shown(), c.shown) << c.shown;
        EXPECT_EQ(DecodeCodePage(c.bytes, c.page), c.shown) << "the grid and the report show the same";
    }
}

// What the user does in the box, as the box tells it: the selection or the
// cursor where the edit begins, and the cursor behind what it brings in.
struct BoxEdit {
    std::size_t start;     // the selection's start, else the cursor
    std::size_t selected;  // characters selected there
    enum Key { Type, Backspace, Delete } key;
    const char* typed = "";
};
BoxEdit Typed(std::size_t at, const char* text) { return {at, 0, BoxEdit::Type, text}; }
BoxEdit Over(std::size_t at, std::size_t n, const char* text) { return {at, n, BoxEdit::Type, text}; }
BoxEdit BackspaceAt(std::size_t at) { return {at, 0, BoxEdit::Backspace}; }
BoxEdit DeleteAt(std::size_t at) { return {at, 0, BoxEdit::Delete}; }

// The box's text after the edit and its cursor, as a one-line box makes
// them; the field learns the edit from those alone.
TextEdit MadeBy(const std::string& shown, const BoxEdit& e) {
    const std::size_t length = Utf8Characters(shown).size();
    TextEdit made{e.start, e.selected, e.typed};
    std::size_t cursor = e.start + Utf8Characters(e.typed).size();
    if (e.key == BoxEdit::Backspace && e.selected == 0) {
        made = {e.start - 1, 1, ""};
        cursor = e.start - 1;
    }
    if (e.key == BoxEdit::Delete && e.selected == 0) made = {e.start, e.start < length ? 1u : 0u, ""};
    const std::optional<std::string> after = ApplyEdit(shown, made);
    EXPECT_TRUE(after.has_value());
    const std::optional<TextEdit> told = EditAt(shown, after.value_or(""), e.start, cursor);
    EXPECT_EQ(told, made);
    return told.value_or(TextEdit{});
}

// An edit in the box -> the bytes the field stores, or nothing when it
// refuses the edit (the box keeps what it showed).
TEST(FieldText, EachShownCharacterKeepsItsBytesThroughAnEdit) {
    const struct {
        const char* what;
        CodePage page;
        std::string bytes;  // the field before (TrimAtNull)
        std::size_t width;
        BoxEdit edit;
        std::optional<std::string> stored;
    } cases[] = {
        // Windows-1252: 0x81 and 0x8D have no character.
        {"typed at the front", kWestern, "M\xDCLLER", 7, Typed(0, "X"), "XM\xDCLLER"},
        {"typed in the middle", kWestern, "a\x81z", 7, Typed(2, "Y"), "a\x81Yz"},
        {"typed at the end", kWestern, "M\xDCLLER", 7, Typed(6, "S"), "M\xDCLLERS"},
        {"typed in front of a kept byte", kWestern, "\x81" "b", 7, Typed(0, "X"), "X\x81" "b"},
        {"é typed is one byte", kWestern, "", 7, Typed(0, "é"), "\xE9"},
        {"Backspace behind the first of two unshowable bytes", kWestern, "\x81\x8D" "B", 7, BackspaceAt(1), "\x8D" "B"},
        {"Delete in front of the second", kWestern, "\x81\x8D" "B", 7, DeleteAt(1), "\x81" "B"},
        {"the first of two deleted", kWestern, "\x81\x8D", 7, DeleteAt(0), "\x8D"},
        {"Backspace behind the first of two after a letter", kWestern, "A\x81\x8D", 7, BackspaceAt(2), "A\x8D"},
        {"deleted at the end", kWestern, "a\x81\x8D", 7, BackspaceAt(3), "a\x81"},
        {"replaced at the front", kWestern, "\x81\x8D" "B", 7, Over(0, 1, "X"), "X\x8D" "B"},
        {"replaced in the middle", kWestern, "a\x81\x8Dz", 7, Over(1, 2, "é"), "a\xE9z"},
        {"replaced at the end", kWestern, "AB\x81", 7, Over(2, 1, "C"), "ABC"},
        {"all replaced", kWestern, "\x81\x8D", 7, Over(0, 2, "ok"), "ok"},
        {"emptied", kWestern, "\x81\x8D" "B", 7, Over(0, 3, ""), ""},
        {"a character the page lacks", kWestern, "AB", 7, Typed(2, "中"), std::nullopt},
        {"the replacement character typed", kWestern, "a\x81", 7, Typed(2, kR), std::nullopt},
        {"one byte more than the width", kWestern, "ABCDEFG", 7, Typed(7, "H"), std::nullopt},
        {"typed over at the width", kWestern, "ABCDEFG", 7, Over(6, 1, "H"), "ABCDEFH"},
        {"GBK bytes shown in Windows-1252", kWestern, "\xD5\xC5", 7, Typed(1, "x"), "\xD5x\xC5"},
        // GBK: a lead byte 0x81..0xFE and a trail byte 0x40..0xFE are one.
        {"typed at the front", kGbk, "\xD5\xC5\xC8\xFD", 7, Typed(0, "1"), "1\xD5\xC5\xC8\xFD"},
        {"typed in the middle", kGbk, "\xD5\xC5\xC8\xFD", 7, Typed(1, "中"), "\xD5\xC5\xD6\xD0\xC8\xFD"},
        {"typed at the end", kGbk, "ab", 7, Typed(2, "1"), "ab1"},
        {"a letter behind a lone lead byte would join it", kGbk, "\xF9", 7, Typed(1, "b"), std::nullopt},
        {"a digit behind a lone lead byte stands apart", kGbk, "\xF9", 7, Typed(1, "1"), "\xF9" "1"},
        {"a letter in front of a lone lead byte", kGbk, "\xF9", 7, Typed(0, "b"), "b\xF9"},
        {"Windows-1252 bytes read in Chinese", kGbk, "Caf\xE9", 7, Typed(4, "!"), "Caf\xE9!"},
        {"a letter behind their lead byte", kGbk, "Caf\xE9", 7, Typed(4, "s"), std::nullopt},
        {"deleted in front of a lead byte", kGbk, "Caf\xE9", 7, BackspaceAt(3), "Ca\xE9"},
        {"a deletion that would join a lead byte", kGbk, "\xF9 b", 7, DeleteAt(1), std::nullopt},
        {"deleted at the front", kGbk, "\x81\x40" "B", 7, DeleteAt(0), "B"},
        {"deleted at the end", kGbk, "\xD5\xC5\xC8\xFD", 7, BackspaceAt(2), "\xD5\xC5"},
        {"replaced in front of a lone lead byte", kGbk, "A\xF9" "1", 7, Over(0, 1, "B"), "B\xF9" "1"},
        {"an unassigned pair is one character", kGbk, "\xF9\xF9" "1", 7, Over(0, 1, "A"), "A1"},
        {"replaced in the middle", kGbk, "A\xD6\xD0" "B", 7, Over(1, 1, "文"), "A\xCE\xC4" "B"},
        {"replaced at the end", kGbk, "A\xD6\xD0", 7, Over(1, 1, "B"), "AB"},
        {"two bytes with one byte of room", kGbk, "\xD5\xC5\xC8\xFD" "AB", 7, Typed(4, "中"), std::nullopt},
        {"one byte with one byte of room", kGbk, "\xD5\xC5\xC8\xFD" "AB", 7, Typed(4, "C"), "\xD5\xC5\xC8\xFD" "ABC"},
        {"a double-byte character for a letter at the width", kGbk, "ABCDEFG", 7, Over(6, 1, "中"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page == kGbk ? "GBK: " : "Windows-1252: ") + c.what);
        FieldText f(c.bytes, c.width, c.page);
        const TextEdit edit = MadeBy(f.Shown(), c.edit);
        const std::string shownBefore = f.Shown();
        EXPECT_EQ(f.Accepts(edit), c.stored.has_value());
        EXPECT_EQ(f.Apply(edit), c.stored.has_value());
        EXPECT_EQ(f.Bytes(), c.stored.value_or(c.bytes));
        EXPECT_EQ(f.Edited(), f.Bytes() != c.bytes);
        // What is stored reads back as the box shows it.
        EXPECT_EQ(FieldText(f.Bytes(), c.width, c.page).Shown(), c.stored ? *ApplyEdit(shownBefore, edit) : shownBefore);
    }
}

TEST(FieldText, EditsFollowOneAnother) {
    // 0x81 0x8D in English: Backspace behind the first, then a letter in
    // its place, then Delete behind it.
    FieldText f("\x81\x8D" "B", 7, kWestern);
    EXPECT_TRUE(f.Apply({0, 1, ""}));
    EXPECT_TRUE(f.Apply({0, 0, "Z"}));
    EXPECT_EQ(f.Shown(), "Z\uFFFDB");
    EXPECT_TRUE(f.Apply({1, 1, ""}));
    EXPECT_EQ(f.Bytes(), "ZB");
    // Replacing a character by itself keeps it edited no more.
    FieldText same("AB", 7, kGbk);
    EXPECT_TRUE(same.Apply({1, 1, "B"}));
    EXPECT_FALSE(same.Edited());
}

// An undo or redo of the box names no edit: the field goes back to its
// latest state that showed the text.
TEST(FieldText, AnUndoTakesBackTheBytesOfTheStateItShows) {
    FieldText f("\x81\x8D" "B", 7, kWestern);
    ASSERT_TRUE(f.Apply({0, 1, ""}));   // the first deleted: 8D 42
    ASSERT_TRUE(f.Apply({1, 0, "x"}));  // "\uFFFDxB"
    EXPECT_TRUE(f.Recall("\uFFFD\uFFFDB"));
    EXPECT_EQ(f.Bytes(), "\x81\x8D" "B");
    EXPECT_TRUE(f.Recall("\uFFFDB"));
    EXPECT_EQ(f.Bytes(), "\x8D" "B");
    EXPECT_FALSE(f.Recall("\uFFFD\uFFFD"));  // never shown
    EXPECT_EQ(f.Bytes(), "\x8D" "B");
}

TEST(FieldText, RewrittenBytesAreEditedOnFromThere) {
    FieldText f("12", 5, kGbk);
    f.SetBytes("\xF9" "12");
    EXPECT_EQ(f.Shown(), "\uFFFD12");
    EXPECT_TRUE(f.Edited());
    EXPECT_TRUE(f.Apply({3, 0, "3"}));
    EXPECT_EQ(f.Bytes(), "\xF9" "123");
    EXPECT_FALSE(f.Accepts({0, 0, "ab"}));  // would make 6
}

// Text that code puts into a box: the field follows it, and shows what it
// stores, whole characters within its width; the box goes on from there.
TEST(FieldText, TextFromCodeIsFollowedAndShownAsStored) {
    const struct {
        const char* what;
        CodePage page;
        std::string bytes;  // the field before
        std::size_t width;
        const char* text;   // put into the box
        const char* shown;  // what the box must show then
        std::string stored;
    } cases[] = {
        {"longer than the field", kWestern, "", 5, "ABCDEFGH", "ABCDE", "ABCDE"},
        {"longer than the field by a double-byte character", kGbk, "", 7, "ABCDEF中", "ABCDEF", "ABCDEF"},
        {"longer than a full field", kGbk, "\xD6\xD0" "ABCDE", 7, "中ABCDE文", "中ABCDE", "\xD6\xD0" "ABCDE"},
        {"kept bytes at either end", kWestern, "\x81\x8D" "B", 7, "\uFFFD\uFFFDBC", "\uFFFD\uFFFDBC", "\x81\x8D" "BC"},
        {"a character without bytes left out", kWestern, "\x81\x8D" "B", 7, "中\uFFFD\uFFFDB", "\uFFFD\uFFFDB",
         "\x81\x8D" "B"},
        {"bytes that run together show as their character", kGbk, "\xF9", 7, "\uFFFDb", "\u9D65", "\xF9" "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page == kGbk ? "GBK: " : "Windows-1252: ") + c.what);
        FieldText f(c.bytes, c.width, c.page);
        f.Follow(c.text);
        EXPECT_EQ(f.Shown(), c.shown);
        EXPECT_EQ(f.Bytes(), c.stored);
        EXPECT_EQ(FieldText(f.Bytes(), c.width, c.page).Shown(), c.shown) << "what is stored reads back as shown";
        // A Backspace at the end takes the last character shown.
        const std::vector<FieldText::Character> before = f.Characters();
        ASSERT_FALSE(before.empty());
        EXPECT_TRUE(f.Apply({before.size() - 1, 1, ""}));
        EXPECT_EQ(f.Bytes(), c.stored.substr(0, c.stored.size() - before.back().Bytes.size()));
    }
}

// A grid cell's text taken back by its field: unchanged while the cell
// shows what the field holds; else the characters the cell still shows
// keep their bytes, new ones take the code page, and the field stores the
// result as TrimAtNull reads it, with one NUL and blanks.
TEST(FieldText, ShownTextTakenBackByAField) {
    const struct {
        const char* what;
        CodePage page;
        std::string field;                  // 7 bytes
        std::string shown;                  // the cell's text (UTF-8)
        std::optional<std::string> stored;  // nothing: the field keeps its bytes
    } cases[] = {
        {"as shown, its padding kept", kWestern, "M\xDCL\0   "s, "MÜL", std::nullopt},
        {"a character typed", kWestern, "M\xDCL\0   "s, "MÜLé", "M\xDCL\xE9\0  "s},
        {"padded with blanks, as shown", kGbk, "AB     ", "AB", std::nullopt},
        {"an unassigned GBK pair shows as one character", kGbk, "\xAA\xA1x\0   "s, DecodeCodePage("\xAA\xA1x", kGbk),
         std::nullopt},
        {"emptied", kGbk, "\xAA\xA1x\0   "s, "", "\0      "s},
        {"a character the page lacks left out", kWestern, "\0      "s, "AB中C", "ABC\0   "s},
        {"whole characters within the width", kGbk, "\0      "s, "ABCDEF中", "ABCDEF\0"s},
        // A character without bytes before a blank and its NUL, as a radio
        // read gives it: 81 in Windows-1252, a lone lead byte in GBK.
        {"a byte without a character before a blank, as shown", kWestern, "A\x81 \0   "s, "A\uFFFD ", std::nullopt},
        {"a lone lead byte before a blank, as shown", kGbk, "A\xF9 \0   "s, "A\uFFFD ", std::nullopt},
        {"its neighbour replaced", kWestern, "A\x81 \0   "s, "B\uFFFD ", "B\x81\0    "s},
        {"typed behind the blank", kGbk, "A\xF9 \0   "s, "A\uFFFD x", "A\xF9 x\0  "s},
        {"the blank deleted", kGbk, "A\xF9 \0   "s, "A\uFFFD", "A\xF9\0    "s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page == kGbk ? "GBK: " : "Windows-1252: ") + c.what);
        FixedText<7> field;
        std::copy_n(c.field.begin(), 7, field.begin());
        StoreShownText(field, c.shown, c.page);
        EXPECT_EQ(std::string(field.data(), 7), c.stored.value_or(c.field));
    }
}

using Boxes = std::vector<std::string>;

Boxes ShownBoxes(const BoxedFieldText& f) {
    Boxes out;
    for (std::size_t k = 0; k < f.Count(); ++k) out.push_back(f.Box(k).Shown());
    return out;
}

// Box k's text typed over (the box selects it when the focus comes).
bool TypeOver(BoxedFieldText& f, std::size_t k, const std::string& text) {
    return f.Apply(k, {0, f.Box(k).Characters().size(), text});
}

TEST(BoxedFieldText, OneCharacterABoxAndJoinedToTheWidth) {
    const FixedText<7> stored{'A', 'B', '\0', ' ', ' ', ' ', ' '};
    BoxedFieldText f = BoxedFieldText::Of(stored, kWestern, false);
    EXPECT_EQ(ShownBoxes(f), (Boxes{"A", "B", "", "", "", "", ""}));
    const FixedText<7> leadingBlank{' ', 'X', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(BoxedFieldText::Of(leadingBlank, kWestern, false).Box(0).Shown(), " ");
    EXPECT_EQ(BoxedFieldText::Of(leadingBlank, kWestern, true).Box(0).Shown(), "");

    ASSERT_TRUE(TypeOver(f, 1, ""));
    ASSERT_TRUE(TypeOver(f, 2, "B"));
    const FixedText<7> joined = f.StoreField<7>();
    EXPECT_EQ(std::string(joined.data(), 7), "A B    ");
}

TEST(BoxedFieldText, DoubleByteCharactersStandWholeInTheirBoxesAndJoinBack) {
    const struct {
        const char* name;
        std::string stored;  // 7 bytes
        Boxes boxes;         // under GBK (bytes, shown decoded)
        std::string joined;  // the boxes stored again
    } cases[] = {
        {"two characters and a letter", std::string("\xD6\xD0\xCE\xC4" "A\0 ", 7), {"中", "文", "A", "", "", "", ""},
         "\xD6\xD0\xCE\xC4" "A  "},
        {"three characters and a letter", "\xD6\xD0\xCE\xC4\xD6\xD0" "B", {"中", "文", "中", "B", "", "", ""},
         "\xD6\xD0\xCE\xC4\xD6\xD0" "B"},
        {"a blank between", std::string("\xD6\xD0 \xCE\xC4\0 ", 7), {"中", " ", "文", "", "", "", ""},
         "\xD6\xD0 \xCE\xC4  "},
        {"ASCII", "CH 12  ", {"C", "H", " ", "1", "2", "", ""}, "CH 12  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedText<7> name;
        std::copy_n(c.stored.begin(), 7, name.begin());
        const BoxedFieldText f = BoxedFieldText::Of(name, kGbk, false);
        EXPECT_EQ(ShownBoxes(f), c.boxes);
        EXPECT_EQ(std::string(f.StoreField<7>().data(), 7), c.joined);
    }
    // Boxes that would need more than 7 bytes refuse the character that
    // would make them, and an empty box before a filled one counts as a
    // blank.
    BoxedFieldText f("", 7, kGbk, false);
    for (std::size_t k = 0; k < 3; ++k) ASSERT_TRUE(TypeOver(f, k, "中"));
    EXPECT_TRUE(f.Accepts(3, {0, 0, "A"}));
    EXPECT_FALSE(f.Accepts(4, {0, 0, "B"}));  // a blank in box 3, then B: 8 bytes
    EXPECT_TRUE(TypeOver(f, 3, "A"));
    EXPECT_FALSE(TypeOver(f, 4, "B"));
    EXPECT_EQ(f.Store(), "\xD6\xD0\xD6\xD0\xD6\xD0" "A");
    EXPECT_TRUE(TypeOver(f, 0, "x"));  // one byte for two: room for B
    EXPECT_TRUE(TypeOver(f, 4, "B"));
    EXPECT_EQ(f.Store(), "x\xD6\xD0\xD6\xD0" "AB");
    EXPECT_EQ(BoxedFieldText("", 7, kGbk, false).Store(), "       ");
}

TEST(BoxedFieldText, ABoxShowingItsCharacterKeepsItsBytes) {
    // 0x81 has no character in Windows-1252: the box shows the replacement
    // character and stores 0x81 again while it does.
    BoxedFieldText f(std::string("A\x81" "C"), 7, kWestern, false);
    EXPECT_EQ(ShownBoxes(f)[1], kR);
    EXPECT_TRUE(TypeOver(f, 3, "D"));
    EXPECT_TRUE(TypeOver(f, 0, "B"));
    EXPECT_EQ(f.Store(), "B\x81" "CD   ");
    // Typed elsewhere the replacement character stands for nothing.
    EXPECT_FALSE(TypeOver(f, 2, kR));
    // A Windows-1252 message read in Chinese keeps its bytes.
    BoxedFieldText western("Caf\xE9", 7, kGbk, true);
    EXPECT_TRUE(TypeOver(western, 4, "!"));
    EXPECT_EQ(western.Store(), "Caf\xE9!  ");
}

// Box by box as in one box: a letter in the box behind a lone GBK lead
// byte would join it into another character; a blank or a digit does not.
TEST(BoxedFieldText, ABoxNeverRunsIntoItsNeighboursBytes) {
    BoxedFieldText f("\xF9", 7, kGbk, false);
    EXPECT_EQ(ShownBoxes(f)[0], kR);
    EXPECT_FALSE(TypeOver(f, 1, "b"));
    EXPECT_EQ(f.Store(), "\xF9      ");
    EXPECT_TRUE(TypeOver(f, 2, "b"));  // a blank between
    EXPECT_EQ(f.Store(), "\xF9 b    ");
    EXPECT_FALSE(TypeOver(f, 1, "@"));
    EXPECT_TRUE(TypeOver(f, 1, "1"));
    EXPECT_EQ(f.Store(), "\xF9" "1b    ");
    // An undo of box 1 goes back to its empty state: a blank again.
    EXPECT_TRUE(f.Recall(1, ""));
    EXPECT_EQ(f.Store(), "\xF9 b    ");
    // In English the same byte is a character of its own.
    BoxedFieldText western("\xF9", 7, kWestern, false);
    EXPECT_TRUE(TypeOver(western, 1, "b"));
    EXPECT_EQ(western.Store(), "\xF9" "b     ");
}

// Text that code puts into one box (an undo the field cannot recall):
// taken where the boxes can then be stored as they show, else the box
// keeps what it held; what the boxes show is what they store.
TEST(BoxedFieldText, TextFromCodeInABoxIsStoredAsTheBoxesShowIt) {
    const struct {
        const char* what;
        CodePage page;
        std::string bytes;  // the field before
        std::size_t k;      // the box
        const char* text;
        Boxes boxes;        // shown afterwards
        std::string stored;
    } cases[] = {
        {"a double-byte character with room", kGbk, "\xD6\xD0\xD6\xD0", 2, "文", {"中", "中", "文", "", "", "", ""},
         "\xD6\xD0\xD6\xD0\xCE\xC4 "},
        {"a double-byte character one byte short of room", kGbk, "\xD6\xD0\xD6\xD0\xD6\xD0", 3, "文",
         {"中", "中", "中", "", "", "", ""}, "\xD6\xD0\xD6\xD0\xD6\xD0 "},
        {"a letter behind a lone lead byte", kGbk, "A\xF9", 2, "b", {"A", kR, "", "", "", "", ""}, "A\xF9     "},
        {"a digit behind a lone lead byte", kGbk, "A\xF9", 2, "1", {"A", kR, "1", "", "", "", ""}, "A\xF9" "1    "},
        {"the same letter in English", kWestern, "A\xF9", 2, "b", {"A", "ù", "b", "", "", "", ""}, "A\xF9" "b    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page == kGbk ? "GBK: " : "Windows-1252: ") + c.what);
        BoxedFieldText f(c.bytes, 7, c.page, false);
        f.Follow(c.k, c.text);
        EXPECT_EQ(ShownBoxes(f), c.boxes);
        EXPECT_EQ(f.Store(), c.stored);
        EXPECT_EQ(ShownBoxes(BoxedFieldText(f.Store(), 7, c.page, true)), c.boxes) << "what is stored reads back as shown";
    }
}

// The power-on message: a blank leaves its box empty.
TEST(BoxedFieldText, BlanksShownAsEmptyBoxes) {
    using Bytes = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string stored;  // 7 bytes
        Bytes boxes;         // the bytes behind each box
        std::string storedAfter;
    };
    const Case cases[] = {
        {"seven letters", "Welcome", {"W", "e", "l", "c", "o", "m", "e"}, "Welcome"},
        {"two letters and a NUL", std::string("Hi\0    ", 7), {"H", "i", "", "", "", "", ""}, "Hi     "},
        {"a blank inside", "A B    ", {"A", "", "B", "", "", "", ""}, "A B    "},
        {"blanks only", "       ", {"", "", "", "", "", "", ""}, "       "},
        {"bytes of a blank radio", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
         {"\xFF", "\xFF", "\xFF", "\xFF", "\xFF", "\xFF", "\xFF"}, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF"},
        {"text after a NUL is cut", std::string("AB\0CD  ", 7), {"A", "B", "", "", "", "", ""}, "AB     "},
    };
    for (CodePage page : {kWestern, kGbk}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            FixedText<7> message;
            std::copy_n(c.stored.begin(), 7, message.begin());
            const BoxedFieldText f = BoxedFieldText::Of(message, page, true);
            Bytes bytes;
            for (std::size_t k = 0; k < f.Count(); ++k) bytes.push_back(f.Box(k).Bytes());
            EXPECT_EQ(bytes, c.boxes);
            EXPECT_EQ(f.Store(), c.storedAfter);
        }
    }
}

}  // namespace
}  // namespace k26
