/*
 * Fills the program-wide message table with fixed English and Chinese texts, and picks the text
 * for the current UI language. InitMessageTables must run before any lookup, because the lookups
 * only read what it stored.
 */
#include "core/message_tables.h"

#include "core/program_state.h"

namespace k26 {

void InitMessageTables() {
    MessageTable& m = Program().Messages;
    m.MsgProgressTitle[0] = {"", "", ""};
    m.MsgProgressTitle[1] = {"", "Read data from radio", "从对讲机读取数据"};
    m.MsgProgressTitle[2] = {"", "Write data to radio", "向对讲机写入数据"};
    m.MsgCompletion = {"", "Completion percentage:", "完成进度:"};
    m.MsgReadConfirm = {"", "Read data from radio.\r\nDo you wish continue?",
                        "从对讲机读取数据。\r\n是否继续？"};
    m.MsgWriteConfirm = {"", "Write data to radio.\r\nDo you wish continue?",
                         "向对讲机写入数据。\r\n是否继续？"};
    m.MsgModelWrong = {"", "The radio model type is wrong.", "机型类型错误。"};
    m.MsgRadioKilled = {"", "Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"};
    m.MsgRadioStunned = {"", "Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"};
    m.MsgVersionWrong = {"", "The radio version is wrong.", "版本错误。"};
    m.MsgClearAll = {"", "All data will be cleared.", "所有数据将被清空。"};
    m.MsgFileError = {"", "file error.", "文件错误。"};
    m.MsgOverwrite = {"", "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
    m.MsgSaveChanges = {"", "File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
    m.MsgDataFile = {"", "Data File", "数据文件"};
}

std::string TextOfLanguage(const BilingualText& table) {
    const int lang = Program().UiLanguage;
    // Index 0 is never read: a language outside 1..2, such as 0 or 3, gives an empty text.
    return (lang >= 1 && lang <= 2) ? table[static_cast<std::size_t>(lang)] : std::string();
}

std::string ProgressTitle(int linkMode) {
    // The range check keeps the row index inside the three-row table.
    if (linkMode < 1 || linkMode > 2) return {};
    return TextOfLanguage(Program().Messages.MsgProgressTitle[static_cast<std::size_t>(linkMode)]);
}

std::string DataFileFilter() {
    // The suffix is added in every language, so with an unknown language the filter is just "
    // (*.dat)|*.dat".
    return TextOfLanguage(Program().Messages.MsgDataFile) + " (*.dat)|*.dat";
}

}  // namespace k26
