/*
 * Builds the program's fixed English and Chinese messages into one table, held in a function-local
 * static that is built on first use and rebuilt by InitMessageTables. Lookups pick element 1 or 2
 * of a message by Program().UiLanguage, and the progress caption and the file-dialog filter are
 * composed from those lookups.
 */
#include "core/texts/message_tables.h"

#include "core/state/program_state.h"

namespace k26 {
namespace {

constexpr const char* kCrLf = "\r\n";

// Element 0 stays empty so that indexes 1 and 2 match the UI language values.
BilingualText Two(std::string english, std::string chinese) {
    return {std::string(), std::move(english), std::move(chinese)};
}

MessageTables Build() {
    MessageTables t;
    // Only rows 1 and 2 are filled; ProgressTitle rejects every other mode, so the empty row 0 is
    // never shown.
    t.MsgProgressTitle[1] = Two("Read data from radio", "从对讲机读取数据");
    t.MsgProgressTitle[2] = Two("Write data to radio", "向对讲机写入数据");
    t.MsgCompletion = Two("Completion percentage:", "完成进度:");
    // kCrLf is a const char*, so the first part is made a std::string for operator+ to join the
    // parts.
    t.MsgReadConfirm = Two(std::string("Read data from radio.") + kCrLf + "Do you wish continue?",
                           std::string("从对讲机读取数据。") + kCrLf + "是否继续？");
    t.MsgWriteConfirm = Two(std::string("Write data to radio.") + kCrLf + "Do you wish continue?",
                            std::string("向对讲机写入数据。") + kCrLf + "是否继续？");
    t.MsgModelWrong = Two("The radio's model type is wrong.", "机型类型错误。");
    t.MsgRadioKilled = Two("Radio is killed,can't be written!", "对讲机被遥毙，不能写入！");
    t.MsgRadioStunned = Two("Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！");
    t.MsgVersionWrong = Two("The radio's version is wrong.", "版本错误。");
    t.MsgClearAll = Two("All data will be cleared.", "所有数据将被清空。");
    t.MsgFileError = Two("file error.", "文件错误。");
    t.MsgOverwrite = Two("file will be Overwrite,Continue?", "文件将被覆盖，是否继续？");
    t.MsgSaveChanges = Two("File has been modify,save it now?", "当前文件已被修改，是否现在保存？");
    t.MsgDataFile = Two("Data File", "数据文件");
    t.MsgDataFileSubject = Two("The data file", "数据文件");
    t.MsgChannelFileSubject = Two("The channel file", "信道文件");
    // These texts are tails that follow a subject such as MsgDataFileSubject: the English tail
    // starts with a blank to part it from the subject, the Chinese one needs none.
    t.MsgFileIsMissing = Two(" is missing: %1", "不存在：%1");
    t.MsgFileNotRegular = Two(" is not a regular file: %1", "不是普通文件：%1");
    t.MsgFileUnreadable = Two(" cannot be read: %1", "无法读取：%1");
    t.MsgFileTooShort = Two(" is too short (%2 bytes, %3 needed): %1", "太短（%2 字节，需要 %3 字节）：%1");
    t.MsgChannelCountWrong =
        Two(" names %2 channels, where 0 to 203 can be: %1", "中的信道数为 %2，超出 0 至 203 的范围：%1");
    t.MsgNoChannelFileName =
        Two(" has a name that gives no channel file beside it: %1", "的文件名无法对应旁边的信道文件：%1");
    t.MsgBookFileSubject = Two("The book file", "通讯录文件");
    t.MsgFileNotWritten = Two(" could not be written (%2): %1", "无法写入（%2）：%1");
    t.MsgWrittenNotReadBack = Two("the written file does not read back whole", "写入的文件读回时不完整");
    t.MsgRoomNotReserved =
        Two("its file system can neither reserve the room for the file nor tell how much room is free",
            "其文件系统既不能预留该文件所需的空间，也不能告知剩余空间");
    t.MsgRoomNotPromised =
        Two("its file system cannot promise the room for writing the file over, and no copy of it could be kept to "
            "put back",
            "其文件系统不能保证改写该文件所需的空间，且无法保留其副本以便恢复");
    t.MsgFileLocked =
        Two("another program is writing this file and keeps it locked", "另一个程序正在写入该文件并将其锁定");
    t.MsgFileHoldsPart = Two("It may now hold only part of the new data; what it held before is lost.",
                             "该文件现在可能只含新数据的一部分，其原有内容已丢失。");
    t.MsgChannelFileNotPutBack = Two("The channel file already holds the new channels and could not be put back: %1",
                                     "信道文件已含新的信道，且未能恢复原状：%1");
    t.MsgWaitingForFile = Two("Waiting for another program to finish writing %1 ...", "正在等待另一个程序写完 %1……");
    return t;
}

// Built once on the first call, so MessageTable works before InitMessageTables has run.
MessageTables& Tables() {
    static MessageTables tables = Build();
    return tables;
}

}  // namespace

// Assigns a new build over the same static object, so references handed out earlier still point
// into it and read the same texts.
void InitMessageTables() { Tables() = Build(); }

const MessageTables& MessageTable() { return Tables(); }

// Returns a reference into the static table, valid as long as the program runs; language 2 gives
// Chinese, every other value, 0 included, gives English.
const std::string& InUiLanguage(const BilingualText& message) {
    const int language = Program().UiLanguage;
    return message[language == 2 ? 2 : 1];
}

std::string ProgressTitle(int linkMode) {
    if (linkMode != 1 && linkMode != 2) return {};
    return InUiLanguage(MessageTable().MsgProgressTitle[linkMode]);
}

// Only the label before the pattern is translated; the "(*.dat)|*.dat" part is the same in both
// languages.
std::string DataFileFilter() { return InUiLanguage(MessageTable().MsgDataFile) + " (*.dat)|*.dat"; }

}  // namespace k26
