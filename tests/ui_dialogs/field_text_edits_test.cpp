// Edits in the text boxes of the editors reach the stored field as the user
// made them: a grid cell's editor (a 2-tone name) and the channel editor's
// name boxes. Bytes the code page cannot show keep their bytes exactly, the
// one the user deleted goes, and a character that would run into a kept
// byte is refused.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "core/dtmf_twotone/two_tone_grid_rules.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/fixed_text.h"
#include "dialog_data_sets.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "support/image_data_sets.h"
#include "support/qt/ui_test_fixture.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/dtmf_twotone/frm_2tone.h"

namespace k26 {
namespace {

using namespace std::string_literals;

class FieldTextEdits : public test::UiTest {
protected:
    void SetUp() override { test::LoadTemplateDataSet(); }
};

std::string Bytes(const FixedText<7>& field) { return std::string(field.data(), field.size()); }

// 81 8D 42 in English: two bytes without a character, then B. Backspace
// behind the first deletes the first.
TEST_F(FieldTextEdits, ATwoToneNameCellKeepsTheBytesTheUserLeft) {
    UseLanguage(1);
    TwoToneEntry& entry = Data().Radio.Settings.TwoTone.Entries[1];
    ASSERT_EQ(entry.EmptyFlag, 0);  // code 0 of a new data set is in use
    entry.Name = test::Text<7>("\x81\x8D" "B");
    auto d = std::make_unique<Frm2Tone>();
    d->MSHFlexGrid1->SetRow(1);
    d->MSHFlexGrid1->SetCol(kTwoToneNameCol);
    if (d->Text3->isHidden()) d->MSHFlexGrid1_Click();
    ASSERT_FALSE(d->Text3->isHidden());
    EXPECT_EQ(d->Text3->Text(), QStringLiteral("\uFFFD\uFFFDB"));
    QTest::keyClick(d->Text3, Qt::Key_Home);
    QTest::keyClick(d->Text3, Qt::Key_Right);
    QTest::keyClick(d->Text3, Qt::Key_Backspace);
    EXPECT_EQ(d->Text3->Text(), QStringLiteral("\uFFFDB"));
    d->CommandOK->click();
    ASSERT_TRUE(d->IsUnloaded());
    EXPECT_EQ(Bytes(Data().Radio.Settings.TwoTone.Entries[1].Name), "\x8D" "B\0    "s);
}

// In Chinese a name holding a lone GBK lead byte shows it in the first box;
// "b" in the next box would make F9 62, one other character: refused. A
// digit stands apart from it.
TEST_F(FieldTextEdits, TheChannelNameBoxesRefuseACharacterThatWouldJoinAKeptByte) {
    UseLanguage(2);
    ChannelRecord ch = UsedChannel(1, "014500000");
    ch.Name = test::Text<7>("\xF9");
    SetChannels({ch});
    Program().EditedChannelId = 1;
    for (const bool digitToo : {false, true}) {
        SCOPED_TRACE(digitToo ? "b, then 1" : "b");
        Data().Channels[0].Name = test::Text<7>("\xF9");
        auto d = std::make_unique<FrmCHEdit>();
        TextBox* first = d->Text1[FrmCHEdit::kNameBox];
        TextBox* second = d->Text1[FrmCHEdit::kNameBox + 1];
        EXPECT_EQ(first->Text(), QStringLiteral("\uFFFD"));
        QTest::keyClicks(second, "b");
        EXPECT_EQ(second->Text(), QString());
        if (digitToo) QTest::keyClicks(second, "1");
        d->CommandOK->click();
        ASSERT_TRUE(d->IsUnloaded());
        EXPECT_EQ(Bytes(Data().Channels[0].Name), digitToo ? "\xF9" "1     "s : "\xF9      "s);
    }
}

}  // namespace
}  // namespace k26
