#include "core/texts/field_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace k26 {
namespace {

using namespace std::string_literals;

constexpr CodePage kGbk = CodePage::Gbk;
constexpr CodePage kWestern = CodePage::Windows1252;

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
        {"", kGbk, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FieldText(c.bytes, 7, c.page).Shown(), c.shown) << c.shown;
}

// The text an editor gives back -> the bytes stored.
TEST(FieldText, StoresAnEditedTextInTheCodePageAndKeepsWhatWasNotEdited) {
    const struct {
        const char* name;
        std::string bytes;  // the field before (TrimAtNull)
        std::size_t width;
        CodePage page;
        std::string text;    // what the box holds (UTF-8)
        std::string stored;
    } cases[] = {
        {"not edited", "M\xDCLLER", 7, kWestern, "MÜLLER", "M\xDCLLER"},
        {"a letter appended", "M\xDCLLER", 7, kWestern, "MÜLLERS", "M\xDCLLERS"},
        {"a GBK name and a digit", "\xD5\xC5\xC8\xFD", 7, kGbk, "张三1", "\xD5\xC5\xC8\xFD" "1"},
        {"small letters stay small", "ab", 7, kGbk, "ab1", "ab1"},
        {"a minus stays", "A-B", 7, kGbk, "A-B1", "A-B1"},
        {"a GBK character typed", "", 7, kGbk, "中", "\xD6\xD0"},
        {"é is one byte", "", 7, kWestern, "é", "\xE9"},
        {"bytes the page cannot show are kept", "a\x81z", 7, kWestern, "a\uFFFDz1", "a\x81z1"},
        {"a lone lead byte is kept", "Caf\xE9", 7, kGbk, "Caf\uFFFD1", "Caf\xE9" "1"},
        {"kept at the front too", "\x81" "b", 7, kWestern, "X\uFFFDb", "X\x81" "b"},
        {"an edit in the middle", "a\x81z", 7, kWestern, "a\uFFFDYz", "a\x81Yz"},
        {"cut at the width", "ABCDEF", 7, kWestern, "ABCDEFGH", "ABCDEFG"},
        {"cut before a double-byte character", "ABCDEF", 7, kGbk, "ABCDEF中", "ABCDEF"},
        {"a character the page lacks is left out", "AB", 7, kWestern, "AB中C", "ABC"},
        {"emptied", "\xD5\xC5\xC8\xFD", 7, kGbk, "", ""},
        {"deleted at the end", "\xD5\xC5\xC8\xFD", 7, kGbk, "张", "\xD5\xC5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldText f(c.bytes, c.width, c.page);
        EXPECT_EQ(f.Store(c.text), c.stored);
        EXPECT_EQ(f.Bytes(), c.bytes);
    }
}

TEST(FieldText, FitsOnlyWhatIsStoredWhole) {
    const FieldText gbk("\xD5\xC5\xC8\xFD" "AB", 7, kGbk);  // 6 bytes
    EXPECT_TRUE(gbk.Fits("张三AB"));
    EXPECT_TRUE(gbk.Fits("张三ABC"));
    EXPECT_FALSE(gbk.Fits("张三ABCD"));   // 8 bytes
    EXPECT_FALSE(gbk.Fits("张三AB中"));   // 8 bytes
    EXPECT_TRUE(gbk.Fits("张AB中"));      // 6 bytes
    const FieldText western("a\x81", 7, kWestern);
    EXPECT_TRUE(western.Fits("a\uFFFD1"));  // the kept byte has its bytes
    EXPECT_FALSE(western.Fits("a1\uFFFD9"));  // moved, the replacement character stands for no bytes
    EXPECT_FALSE(western.Fits("中"));
    EXPECT_TRUE(FieldText("", 5, kGbk).Fits("12345"));
    EXPECT_FALSE(FieldText("", 5, kGbk).Fits("123456"));
}

TEST(FieldText, ShownTextTakenBackByAField) {
    FixedText<7> field{'M', '\xDC', 'L', '\0', ' ', ' ', ' '};
    const FixedText<7> before = field;
    StoreShownText(field, "MÜL", kWestern);
    EXPECT_EQ(field, before);  // unchanged: its padding too
    StoreShownText(field, "MÜLé", kWestern);
    EXPECT_EQ(std::string(field.data(), 7), "M\xDCL\xE9\0  "s);
    FixedText<7> blankPadded{'A', 'B', ' ', ' ', ' ', ' ', ' '};
    StoreShownText(blankPadded, "AB", kGbk);
    EXPECT_EQ(std::string(blankPadded.data(), 7), "AB     ");
}

using Boxes = std::vector<std::string>;

Boxes ShownBoxes(const BoxedFieldText& f) {
    Boxes out;
    for (std::size_t k = 0; k < f.Count(); ++k) out.push_back(f.Box(k).Shown());
    return out;
}

TEST(BoxedFieldText, OneCharacterABoxAndJoinedToTheWidth) {
    const FixedText<7> stored{'A', 'B', '\0', ' ', ' ', ' ', ' '};
    const BoxedFieldText f = BoxedFieldText::Of(stored, kWestern, false);
    EXPECT_EQ(ShownBoxes(f), (Boxes{"A", "B", "", "", "", "", ""}));
    const FixedText<7> leadingBlank{' ', 'X', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(BoxedFieldText::Of(leadingBlank, kWestern, false).Box(0).Shown(), " ");
    EXPECT_EQ(BoxedFieldText::Of(leadingBlank, kWestern, true).Box(0).Shown(), "");

    const FixedText<7> joined = f.StoreField<7>({"A", "", "B", "", "", "", ""});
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
        EXPECT_EQ(std::string(f.StoreField<7>(c.boxes).data(), 7), c.joined);
        EXPECT_TRUE(f.Fits(c.boxes));
    }
    // Boxes that would need more than 7 bytes lose whole characters, and an
    // empty box before a filled one counts as a blank.
    const BoxedFieldText empty("", 7, kGbk, false);
    EXPECT_FALSE(empty.Fits({"中", "文", "中", "A", "B", "", ""}));
    EXPECT_EQ(empty.Store({"中", "文", "中", "A", "B", "", ""}), "\xD6\xD0\xCE\xC4\xD6\xD0" "A");
    EXPECT_EQ(empty.Store({"A", "中", "文", "中", "", "", ""}), "A\xD6\xD0\xCE\xC4\xD6\xD0");
    EXPECT_EQ(empty.Store({"中", "文", "中", "", "B", "", ""}), "\xD6\xD0\xCE\xC4\xD6\xD0 ");
    EXPECT_TRUE(empty.Fits({"A", "", "B", "", "", "", ""}));
    EXPECT_EQ(empty.Store({"", "", "", "", "", "", ""}), "       ");
}

TEST(BoxedFieldText, ABoxShowingItsCharacterKeepsItsBytes) {
    // 0x81 has no character in Windows-1252: the box shows the replacement
    // character and stores 0x81 again while it does.
    const BoxedFieldText f(std::string("A\x81" "C"), 7, kWestern, false);
    EXPECT_EQ(ShownBoxes(f)[1], "\uFFFD");
    EXPECT_EQ(f.Store({"A", "\uFFFD", "C", "D", "", "", ""}), "A\x81" "CD   ");
    EXPECT_TRUE(f.Fits({"A", "\uFFFD", "C", "D", "", "", ""}));
    // Typed elsewhere the replacement character stands for nothing.
    EXPECT_FALSE(f.Fits({"A", "\uFFFD", "\uFFFD", "", "", "", ""}));
    // A Windows-1252 message read in Chinese keeps its bytes.
    const BoxedFieldText western("Caf\xE9", 7, kGbk, true);
    EXPECT_EQ(western.Store({"C", "a", "f", "\uFFFD", "!", "", ""}), "Caf\xE9!  ");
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
            EXPECT_EQ(f.Store(ShownBoxes(f)), c.storedAfter);
        }
    }
}

TEST(Utf8Characters, SplitsATextIntoItsCharacters) {
    EXPECT_EQ(Utf8Characters("a中é\uFFFD").size(), 4u);
    EXPECT_EQ(Utf8Characters("\xFF" "a").size(), 2u);  // a byte that starts nothing is one
    EXPECT_EQ(Utf8Characters("\xE4\xB8").size(), 2u);   // a cut sequence: its bytes one by one
    EXPECT_TRUE(Utf8Characters("").empty());
}

// The report cuts a text that does not fit between these characters.
TEST(Utf8Characters, KeepsEachCharactersBytesTogether) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(Utf8Characters("abc"), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(Utf8Characters("a\xc3\xbf" "b"), (Pieces{"a", "\xc3\xbf", "b"}));                    // a ÿ b
    EXPECT_EQ(Utf8Characters("\xe4\xbf\xa1\xe9\x81\x93"), (Pieces{"\xe4\xbf\xa1", "\xe9\x81\x93"}));  // 信道
}

}  // namespace
}  // namespace k26
