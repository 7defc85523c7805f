/*
 * Checks that record texts stored in a code page are turned into UTF-8 for showing, and that the
 * code page used follows the UI language held in the program state.
 */
#include "core/code_page.h"

#include <gtest/gtest.h>

#include "core/program_state.h"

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
    // Bytes that cannot be decoded, including a lead byte whose pair is incomplete, each become
    // one U+FFFD, while valid bytes around them still decode.
    for (const auto& c : cases) EXPECT_EQ(DecodeCodePage(c.bytes, c.page), std::string(c.shown)) << c.shown;
    // The length of 3 keeps the NUL inside the view; it passes through instead of ending the text.
    EXPECT_EQ(DecodeCodePage(std::string_view("a\0b", 3), CodePage::Gbk), std::string("a\0b", 3));
}

TEST(CodePage, FollowsTheUiLanguage) {
    // Reset before and after, so the language set below cannot leak into other tests.
    ResetProgramState();
    EXPECT_EQ(CodePageOfLanguage(1), CodePage::Windows1252);
    EXPECT_EQ(CodePageOfLanguage(2), CodePage::Gbk);
    // Language 0, like 1, falls back to Windows-1252.
    EXPECT_EQ(CodePageOfLanguage(0), CodePage::Windows1252);
    // Under the reset language the two bytes decode as Windows-1252, one character each.
    EXPECT_EQ(DecodeFieldText("\xD6\xD0"), "\u00D6\u00D0");
    Program().UiLanguage = 2;
    EXPECT_EQ(DecodeFieldText("\xD6\xD0"), "中");
    ResetProgramState();
}

}  // namespace
}  // namespace k26
