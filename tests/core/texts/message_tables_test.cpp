/*
 * Checks the bilingual message tables after InitMessageTables. Every listed table is indexed by UI
 * language, 1 English and 2 Chinese, and leaves element zero empty. InUiLanguage, ProgressTitle
 * and DataFileFilter follow Program().UiLanguage as it changes, with no second initialisation.
 */
#include "core/texts/message_tables.h"

#include <gtest/gtest.h>

#include "core/state/program_state.h"

namespace k26 {
namespace {

TEST(MessageTables, IndexedByTheUiLanguageWithAnEmptyElementZero) {
    ResetProgramState();
    InitMessageTables();
    const MessageTables& t = MessageTable();
    // The progress titles take the kind first and the language second: [2][2] is the Chinese write
    // title and [1][1] the English read title.
    EXPECT_EQ(t.MsgProgressTitle[2][2], "向对讲机写入数据");
    EXPECT_EQ(t.MsgProgressTitle[1][1], "Read data from radio");
    EXPECT_EQ(t.MsgReadConfirm[1], "Read data from radio.\r\nDo you wish continue?");
    EXPECT_EQ(t.MsgRadioStunned[1], "Radio is fainted,can't be written!");
    for (const BilingualText* m : {&t.MsgCompletion, &t.MsgReadConfirm, &t.MsgWriteConfirm, &t.MsgModelWrong,
                                   &t.MsgRadioKilled, &t.MsgRadioStunned, &t.MsgVersionWrong, &t.MsgClearAll,
                                   &t.MsgFileError, &t.MsgOverwrite, &t.MsgSaveChanges, &t.MsgDataFile,
                                   &t.MsgProgressTitle[1], &t.MsgProgressTitle[2], &t.MsgDataFileSubject,
                                   &t.MsgChannelFileSubject, &t.MsgFileIsMissing, &t.MsgFileNotRegular,
                                   &t.MsgFileUnreadable, &t.MsgFileTooShort, &t.MsgChannelCountWrong,
                                   &t.MsgNoChannelFileName}) {
        EXPECT_TRUE((*m)[0].empty());
        EXPECT_FALSE((*m)[1].empty());
        EXPECT_FALSE((*m)[2].empty());
    }

    EXPECT_EQ(InUiLanguage(t.MsgFileError), "file error.");
    EXPECT_EQ(DataFileFilter(), "Data File (*.dat)|*.dat");
    Program().UiLanguage = 2;
    EXPECT_EQ(InUiLanguage(t.MsgFileError), "文件错误。");
    EXPECT_EQ(ProgressTitle(1), "从对讲机读取数据");
    // A kind past the two the table holds gives an empty title rather than a text.
    EXPECT_EQ(ProgressTitle(3), "");
    EXPECT_EQ(DataFileFilter(), "数据文件 (*.dat)|*.dat");
    ResetProgramState();
}

}  // namespace
}  // namespace k26
