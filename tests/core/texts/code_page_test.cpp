/*
 * Checks the conversion between record texts in a code page and UTF-8: decoding for display,
 * choosing the page from the UI language held in the program state, splitting bytes into a page's
 * characters, and encoding typed text, which yields nullopt when the text cannot be represented.
 * One test sets the UI language in the shared program state and resets it on both ends so other
 * tests see the default.
 */
#include "core/texts/code_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/state/program_state.h"

namespace k26 {
namespace {

TEST(CodePage, DecodesRecordTextsForShowing) {
    const struct {
        std::string_view bytes;
        CodePage page;
        const char* shown;
    } cases[] = {
        {"Base 1", CodePage::Gbk, "Base 1"},
        {"\xD6\xD0\xCE\xC4", CodePage::Gbk, "中文"},
        {"A\xD6\xD0", CodePage::Gbk, "A中"},
        {"\xE9t\xE9", CodePage::Windows1252, "été"},
        {"\x80", CodePage::Windows1252, "€"},
        // Undefined bytes show as the replacement character; nothing is lost.
        {"a\x81z", CodePage::Windows1252, "a\uFFFDz"},
        {"\xD6", CodePage::Gbk, "\uFFFD"},            // a lead byte without its second byte
        {"\xD6\xD0\xFF", CodePage::Gbk, "中\uFFFD"},
    };
    // Bytes the page leaves undefined and a lead byte with no valid second byte each become U+FFFD
    // rather than being dropped, as the last three cases show.
    for (const auto& c : cases) EXPECT_EQ(DecodeCodePage(c.bytes, c.page), std::string(c.shown)) << c.shown;
    // The string_view is given its length, so the embedded NUL reaches the decoder and comes out
    // unchanged.
    EXPECT_EQ(DecodeCodePage(std::string_view("a\0b", 3), CodePage::Gbk), std::string("a\0b", 3));
}

TEST(CodePage, FollowsTheUiLanguage) {
    // Resetting first leaves the default UI language, under which field texts decode as
    // Windows-1252: the two bytes become two Latin letters, not one Chinese character.
    ResetProgramState();
    EXPECT_EQ(CodePageOfLanguage(1), CodePage::Windows1252);
    EXPECT_EQ(CodePageOfLanguage(2), CodePage::Gbk);
    EXPECT_EQ(CodePageOfLanguage(0), CodePage::Windows1252);
    EXPECT_EQ(DecodeFieldText("\xD6\xD0"), "\u00D6\u00D0");
    Program().UiLanguage = 2;
    EXPECT_EQ(DecodeFieldText("\xD6\xD0"), "中");
    // Reset again so the language 2 set here does not reach later tests.
    ResetProgramState();
}

TEST(CodePage, CharactersOfACodePage) {
    const struct {
        const char* name;
        std::string bytes;
        CodePage page;
        std::vector<std::string> characters;
    } cases[] = {
        {"ASCII", "AB 1", CodePage::Gbk, {"A", "B", " ", "1"}},
        {"two GBK characters and a letter", "\xD6\xD0\xCE\xC4" "A", CodePage::Gbk, {"\xD6\xD0", "\xCE\xC4", "A"}},
        {"a trail byte below 0x80", "\x81\x40Z", CodePage::Gbk, {"\x81\x40", "Z"}},
        {"0x7F is no trail byte", "\x81\x7F", CodePage::Gbk, {"\x81", "\x7F"}},
        {"a lead byte at the end", "A\xD6", CodePage::Gbk, {"A", "\xD6"}},
        {"0x80 and 0xFF lead nothing", "\x80" "A\xFF" "B", CodePage::Gbk, {"\x80", "A", "\xFF", "B"}},
        {"Windows-1252: a byte each", "\xD6\xD0" "A", CodePage::Windows1252, {"\xD6", "\xD0", "A"}},
        {"nothing", "", CodePage::Gbk, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the GBK cases a lead byte pairs with the byte after it, which may lie below 0x80 but
        // is never 0x7F; a lead at the end, 0x80 and 0xFF stand alone, and in Windows-1252 every
        // byte is its own character.
        const std::vector<std::string> characters = CodePageCharacters(c.bytes, c.page);
        EXPECT_EQ(characters, c.characters);
        std::string joined;
        for (const std::string& ch : characters) joined += ch;
        // Joining the pieces must give back the input, so splitting neither drops nor changes a
        // byte.
        EXPECT_EQ(joined, c.bytes);
    }
}

TEST(CodePage, EncodesTypedTextOrSaysItCannot) {
    const struct {
        const char* text;
        CodePage page;
        std::optional<std::string> bytes;
    } cases[] = {
        {"Base 1", CodePage::Gbk, "Base 1"},
        {"中文", CodePage::Gbk, "\xD6\xD0\xCE\xC4"},
        {"MÜLLER", CodePage::Windows1252, "M\xDCLLER"},
        {"é", CodePage::Windows1252, "\xE9"},
        {"€", CodePage::Windows1252, "\x80"},
        {"中", CodePage::Windows1252, std::nullopt},  // no such character there
        {"a\uFFFD", CodePage::Gbk, std::nullopt},     // the replacement character stands for no bytes
        {"\xFF", CodePage::Windows1252, std::nullopt},  // no UTF-8
        {"", CodePage::Gbk, ""},
    };
    // nullopt comes back for a character the page lacks, for U+FFFD and for input that is not
    // valid UTF-8, while empty text gives an empty string rather than nullopt.
    for (const auto& c : cases) EXPECT_EQ(EncodeCodePage(c.text, c.page), c.bytes) << c.text;
    // What a code page shows, it gives back byte for byte.
    for (const char* bytes : {"\xD6\xD0\xCE\xC4", "M\xDCLLER", "\xE9t\xE9", "\x80\xFF"})
        EXPECT_EQ(EncodeCodePage(DecodeCodePage(bytes, CodePage::Windows1252), CodePage::Windows1252),
                  std::optional<std::string>(bytes)) << bytes;
    // The GBK round trip includes a pair whose trail byte lies below 0x80.
    for (const char* bytes : {"\xD6\xD0\xCE\xC4", "M\xDCLLER", "A\x81\x40"})
        EXPECT_EQ(EncodeCodePage(DecodeCodePage(bytes, CodePage::Gbk), CodePage::Gbk), std::optional<std::string>(bytes))
            << bytes;
}

}  // namespace
}  // namespace k26
