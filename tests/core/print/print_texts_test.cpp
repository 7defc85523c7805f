/*
 * Checks the print texts after ResetProgramState and InitPrintTexts have run. Each BilingualText
 * field holds an empty element 0, English at element 1 and Chinese at element 2. The fixture
 * resets the program state again on teardown, so a language set by one test does not carry into
 * the next. The table cases name each field through a pointer to member, so one loop checks them
 * all. The on/off helpers are checked for both languages, with and without a text for the value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/print/print_texts.h"
#include "core/state/program_state.h"
#include "core/state/ui_language.h"

namespace k26 {
namespace {

class PrintTextsTest : public ::testing::Test {
protected:
    PrintTextsTest() {
        ResetProgramState();
        InitPrintTexts();
    }
    ~PrintTextsTest() override { ResetProgramState(); }
};

struct TextCase {
    const char* name;
    // A pointer to a BilingualText member of PrintTextTable. It is applied to PrintTexts() with .*
    // so that one case describes one field.
    BilingualText PrintTextTable::*field;
    const char* english;
    const char* chinese;
};

// The expected strings are compared byte for byte, so each case fixes both the spelling and the
// '&' accelerator mark of the text as the table holds it.
TEST_F(PrintTextsTest, EveryTextInBothLanguagesWithElementZeroEmpty) {
    const TextCase cases[] = {
        {"FileName", &PrintTextTable::PrintTextFileName, "File Name", "文件名"},
        {"SelectAll", &PrintTextTable::PrintTextSelectAll, "Select &All", "选择所有(&A)"},
        {"ClearAll", &PrintTextTable::PrintTextClearAll, "&Clear All", "清除所有(&C)"},
        {"Set", &PrintTextTable::PrintTextSet, "&Set", "设置(&S)"},
        {"Channel", &PrintTextTable::PrintTextChannel, "Channel Infomation", "信道信息"},
        {"VhfChannel", &PrintTextTable::PrintTextVhfChannel, "VHF Channel Infomation", "VHF信道信息"},
        {"RadioChannel", &PrintTextTable::PrintTextRadioChannel, "Radio Channel Infomation", "Radio信道信息"},
        {"Option", &PrintTextTable::PrintTextOption, "Option", "功能设定"},
        {"Dtmf", &PrintTextTable::PrintTextDtmf, "DTMF", "DTMF"},
        {"2Tone", &PrintTextTable::PrintText2Tone, "2Tone", "2Tone"},
        {"5Tone", &PrintTextTable::PrintText5Tone, "5Tone", "5Tone"},
        {"CommBook", &PrintTextTable::PrintTextCommBook, "Communication Book", "通信簿"},
        {"Embedded", &PrintTextTable::PrintTextEmbedded, "Embedded Message", "嵌入信息"},
        {"Title", &PrintTextTable::PrintTextTitle, "K_26 Radio Programming Information", "K_26 对讲机编程信息"},
        {"Ok", &PrintTextTable::PrintTextOk, "&OK", "确定(&O)"},
        {"Cancel", &PrintTextTable::PrintTextCancel, "&Cancel", "取消(&C)"},
        {"ModelType", &PrintTextTable::PrintTextModelType, "Model Type", "机型类型"},
        {"Frequency", &PrintTextTable::PrintTextFrequency, "Frequency", "频率"},
        {"SelectItems", &PrintTextTable::PrintTextSelectItems, "Please select printing items.", "请选择打印项目。"},
    };
    for (const TextCase& c : cases) {
        // Element 0 is empty so that language numbers 1 (English) and 2 (Chinese) can index the
        // texts directly.
        const BilingualText& text = PrintTexts().*c.field;
        EXPECT_EQ(text[0], "") << c.name;
        EXPECT_EQ(text[1], c.english) << c.name;
        EXPECT_EQ(text[2], c.chinese) << c.name;
    }
}

// OnOffText gives a text only for -1 (empty), 0 (OFF or 关) and 1 (ON or 开), and gives nullopt for
// any other value. OnOffOrNumber prints that nullopt case as the number itself, such as "255".
TEST_F(PrintTextsTest, OnOffTextHasTextsForMinusOneZeroAndOneOnly) {
    struct Case {
        int language;
        int value;
        std::optional<std::string> text;
        std::string printed;
    };
    const Case cases[] = {
        {1, -1, "", ""},           {1, 0, "OFF", "OFF"},     {1, 1, "ON", "ON"},
        {2, -1, "", ""},           {2, 0, "关", "关"},       {2, 1, "开", "开"},
        {1, 2, std::nullopt, "2"}, {2, -2, std::nullopt, "-2"}, {1, 255, std::nullopt, "255"},
    };
    for (const Case& c : cases) {
        // The language set here stays in effect for the calls below it until the next case sets it
        // again.
        SetUiLanguage(c.language);
        EXPECT_EQ(OnOffText(c.value), c.text) << c.language << "/" << c.value;
        EXPECT_EQ(OnOffOrNumber(c.value), c.printed) << c.language << "/" << c.value;
    }
}

}  // namespace
}  // namespace k26
