/*
 * Tests language-file lookups against a temporary program folder holding an English file and a
 * Chinese file, rebuilt with fresh program state for each test. Cases check that each id is read
 * only from its own section, that a change of LanguageFilePath takes effect on the next call, and
 * that text lengths are capped. It also checks that common captions follow UiLanguage and how
 * StripAccessKey removes the access-key marker.
 */
#include "core/texts/lang_text.h"

#include "core/helpers/path_helpers.h"
#include "core/state/program_state.h"
#include "core/texts/common_captions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace k26 {
namespace {

namespace fs = std::filesystem;

class LangText : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        std::random_device rd;
        // Two random_device draws give each run its own folder name.
        dir_ = SystemTemporaryFolder() / ("k26_lang_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "language");
        // The trailing slash matters: the expected file path is this string followed directly by
        // "language/english.ini".
        Program().ProgramFolder = dir_.string() + "/";
        Write("english.ini",
              "[OTHER]\n101=OK\n102=Cancel\n[OPTION]\n60069=Own ID\n[MSG]\n9001=Save changes?\n");
        // The BOM and CRLF line ends must not spoil the section header or leave a carriage return
        // in "确定".
        Write("chinese.ini", "\xEF\xBB\xBF[OTHER]\r\n101=确定\r\n[MSG]\r\n900C=错误\r\n");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        ResetProgramState();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "language" / name, std::ios::binary) << text;
    }
    fs::path dir_;
};

TEST_F(LangText, ReadsEachSectionOfTheCurrentFile) {
    EXPECT_EQ(LanguageFile(), dir_.string() + "/language/english.ini");
    EXPECT_EQ(GetLangText(101), "OK");
    EXPECT_EQ(GetLangText(102), "Cancel");
    EXPECT_EQ(GetLangText(2001), "");
    EXPECT_EQ(GetOptionText(60069), "Own ID");
    EXPECT_EQ(GetOptionText(101), "");  // ids do not leak between sections
    EXPECT_EQ(GetMsgText("9001"), "Save changes?");
    EXPECT_EQ(GetMsgText("900C"), "");
}

TEST_F(LangText, FollowsASwitchOfTheFileAtTheNextCall) {
    EXPECT_EQ(GetLangText(101), "OK");
    Program().LanguageFilePath = "language/chinese.ini";
    EXPECT_EQ(GetLangText(101), "确定");
    // Message keys match regardless of case: "900c" finds "900C".
    EXPECT_EQ(GetMsgText("900c"), "错误");
    Program().LanguageFilePath = "language/none.ini";
    EXPECT_EQ(GetLangText(101), "");
}

TEST_F(LangText, OtherTextsAreCutAt254Bytes) {
    Write("english.ini", "[OTHER]\n5=" + std::string(300, 'x') + "\n[MSG]\n9001=" +
                             std::string(600, 'y') + "\n");
    // [OTHER] texts are cut to 254 bytes, while [MSG] texts are cut to 511.
    EXPECT_EQ(GetLangText(5), std::string(254, 'x'));
    EXPECT_EQ(GetMsgText("9001"), std::string(511, 'y'));
}

TEST_F(LangText, CommonCaptionsFollowTheLanguage) {
    // Captions are empty until InitCommonCaptions fills them. Slot 0 stays empty, and a UiLanguage
    // with no captions, such as 7, gives an empty string.
    EXPECT_EQ(CloseCaption(), "");  // not filled before start-up fills them
    InitCommonCaptions();
    EXPECT_EQ(Program().CloseCaptions[0], "");
    EXPECT_EQ(CloseCaption(), "&Close");
    EXPECT_EQ(HelpCaption(), "&Help");
    Program().UiLanguage = 2;
    EXPECT_EQ(CloseCaption(), "关闭(&C)");
    EXPECT_EQ(HelpCaption(), "帮助(&H)");
    Program().UiLanguage = 7;
    EXPECT_EQ(CloseCaption(), "");
}

TEST(StripAccessKey, DropsTheMarkerOnly) {
    // "&&" becomes a literal "&", and a "(&X)" group is removed whole. A lone trailing "&" or "(&"
    // loses only the marker.
    const std::pair<const char*, const char*> cases[] = {
        {"&Open...", "Open..."},         {"E&xit", "Exit"},
        {"打开(&O)...", "打开..."},      {"确定(&O)", "确定"},
        {"Save && Exit", "Save & Exit"}, {"No marker", "No marker"},
        {"Trailing &", "Trailing "},     {"(&", "("},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(StripAccessKey(in), out);
    }
}

}  // namespace
}  // namespace k26
