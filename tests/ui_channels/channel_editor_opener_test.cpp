// Opening the channel editor from the main window's channel grid.
#include <filesystem>
#include <random>

#include "chedit_fixture.h"
#include "core/frequency/band_text.h"
#include "core/texts/common_captions.h"
#include "core/texts/message_tables.h"
#include "platform/flex_grid.h"
#include "platform/text_box.h"
#include "support/qt/scripted_services.h"
#include "ui/main/frm_main.h"

namespace k26::test {
namespace {

class ChannelEditorOpener : public ChEditTest {
protected:
    ChannelEditorOpener() { SetDefaultBand(); }
};

TEST_F(ChannelEditorOpener, GridDoubleClickEditsTheRowsChannelAndRedrawsIt) {
    Put(StoredChannel(8, "014550000"));
    FrmMain window;
    // Row 8 of the grid is channel 8's row, which the editor is expected to open for.
    window.MSFlexGrid1->SetRow(8);
    window.MSFlexGrid1->SetCol(2);
    services_.modal.actions.push_back([](QDialog& dialog) {
        auto& editor = dynamic_cast<FrmCHEdit&>(dialog);
        EXPECT_EQ(editor.ChannelId(), 8);
        editor.Text1[0]->SetText("150");
        editor.Text1[10]->SetText("150");
        editor.CommandOK_Click();
    });
    window.MSFlexGrid1_DblClick();
    // The scripted services saw exactly one modal window, and none was left open once the actions
    // ran.
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmCHEdit"});
    EXPECT_EQ(services_.modal.leftOpen, 0);
    // Put stored channel 8 as the table's first record, so the edit lands at index 0.
    EXPECT_EQ(Text(Data().Channels[0].RxFreq), "015000000");
    // The redrawn row shows the stored 015000000 as 150.00000.
    EXPECT_EQ(window.MSFlexGrid1->TextMatrix(8, 1), "150.00000");
}

TEST_F(ChannelEditorOpener, CancelOnANewRowLeavesItEmpty) {
    FrmMain window;
    // Row 203 holds no channel, so the editor opens for a new one.
    window.MSFlexGrid1->SetRow(203);
    window.MSFlexGrid1->SetCol(1);
    services_.modal.actions.push_back([](QDialog& dialog) {
        auto& editor = dynamic_cast<FrmCHEdit&>(dialog);
        editor.Text1[0]->SetText("150");
        editor.CommandCancel_Click();
    });
    // The editor is opened through the registry's menu item this time instead of a double click.
    window.EditorItem("FrmCHEdit")->trigger();
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmCHEdit"});
    // Cancel keeps the typed 150 out of the table: no channel is counted and the row stays blank.
    EXPECT_EQ(Data().Radio.ChannelCount, 0);
    EXPECT_EQ(window.MSFlexGrid1->TextMatrix(203, 1), "");
}

}  // namespace
}  // namespace k26::test
