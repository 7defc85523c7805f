/*
 * Builds the one table of bilingual report and dialog texts and hands out its texts in the UI
 * language. BuildTexts fills each entry, and Table holds the single instance, made on first use.
 * InitPrintTexts rebuilds it with the same texts. OnOffText and OnOffOrNumber turn a stored -1, 0
 * or 1 into a row of the on/off texts.
 */
#include "core/print/print_texts.h"

namespace k26 {
namespace {

// Element 0 stays empty, since the table is indexed by UiLanguage, 1 English and 2 Chinese.
BilingualText Both(const char* english, const char* chinese) { return {"", english, chinese}; }

PrintTextTable BuildTexts() {
    PrintTextTable t;
    t.PrintTextFileName = Both("File Name", "文件名");
    t.PrintTextSelectAll = Both("Select &All", "选择所有(&A)");
    t.PrintTextClearAll = Both("&Clear All", "清除所有(&C)");
    t.PrintTextSet = Both("&Set", "设置(&S)");
    t.PrintTextChannel = Both("Channel Infomation", "信道信息");
    t.PrintTextVhfChannel = Both("VHF Channel Infomation", "VHF信道信息");
    t.PrintTextRadioChannel = Both("Radio Channel Infomation", "Radio信道信息");
    t.PrintTextOption = Both("Option", "功能设定");
    t.PrintTextDtmf = Both("DTMF", "DTMF");
    t.PrintText2Tone = Both("2Tone", "2Tone");
    t.PrintText5Tone = Both("5Tone", "5Tone");
    t.PrintTextCommBook = Both("Communication Book", "通信簿");
    t.PrintTextEmbedded = Both("Embedded Message", "嵌入信息");
    t.PrintTextTitle = Both("K_26 Radio Programming Information", "K_26 对讲机编程信息");
    t.PrintTextOk = Both("&OK", "确定(&O)");
    t.PrintTextCancel = Both("&Cancel", "取消(&C)");
    t.PrintTextModelType = Both("Model Type", "机型类型");
    t.PrintTextFrequency = Both("Frequency", "频率");
    t.OnOffText = {BilingualText{}, Both("OFF", "关"), Both("ON", "开")};
    t.PrintTextSelectItems = Both("Please select printing items.", "请选择打印项目。");
    t.PrintTextJobFailed = Both("The report could not be printed.", "报表未能打印。");
    // print_failure.cpp fills %1 with the file and %2 with the reason through FillPlaces.
    t.PrintTextJobFailedTo = Both("The report could not be printed to %1: %2.", "报表未能打印到 %1：%2。");
    t.PrintTextInTemporaryFolder = Both("%1 (in the temporary folder %2)", "%1（临时文件夹 %2）");
    t.PrintTextTemporaryIncomplete =
        Both("the printer did not write the whole report into the temporary folder %1",
             "打印机未能将整个报表写入临时文件夹 %1");
    t.PrintTextRoomNotReserved =
        Both("its file system can neither reserve the room for the report nor tell how much room is free",
             "其文件系统既不能预留报表所需的空间，也不能告知剩余空间");
    t.PrintTextFileLocked =
        Both("another job is writing this file and keeps it locked", "另一个作业正在写入该文件并将其锁定");
    t.PrintTextHoldsPartOfReport = Both("%1 The file now holds only part of the report; what it held before is lost.",
                                        "%1该文件现在只含报表的一部分，其原有内容已丢失。");
    return t;
}

PrintTextTable& Table() {
    // The function-local static is built on the first call, so PrintTexts works before
    // InitPrintTexts runs, and construction order across files does not matter.
    static PrintTextTable table = BuildTexts();
    return table;
}

}  // namespace

void InitPrintTexts() { Table() = BuildTexts(); }

const PrintTextTable& PrintTexts() { return Table(); }

std::optional<std::string> OnOffText(int value) {
    // The range check keeps value + 1 within the three rows: -1 gives row 0, 0 gives row 1 (off)
    // and 1 gives row 2 (on), while 2 gives nothing.
    if (value < -1 || value > 1) return std::nullopt;
    return InUiLanguage(PrintTexts().OnOffText[static_cast<std::size_t>(value + 1)]);
}

std::string OnOffOrNumber(int value) {
    if (auto text = OnOffText(value)) return *text;
    return std::to_string(value);
}

}  // namespace k26
