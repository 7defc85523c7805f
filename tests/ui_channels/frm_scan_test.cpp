/*
 * Drives the scan dialog, which loads the stored scan record into a copy. Loading repairs invalid
 * values in the copy only; the data changes only on OK. The priority mode rebuilds the revert
 * list, and the scan and priority modes decide which lists are enabled. The priority-channel lists
 * show memory channels by number, the text being the Id less one, and they store the Id. Cancel
 * and Escape leave the data as it was, and the dialog opens both from the edit menu and from a
 * tree node.
 */
#include "ui/channels/frm_scan.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/channels/scan_lists.h"
#include "frm_model_scan_fixture.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/twips.h"
#include "ui/main/frm_main.h"

namespace k26 {
namespace {

// A reference into the data, so that assigning to it changes what the dialog loads.
ScanSettings& Stored() { return Data().Radio.Settings.Scan; }

// A record with something to repair (revert 2 is not offered while priority
// is off, beep 2 is no tick) and something only OK puts right (look-back 0).
ScanSettings FixtureRecord() {
    ScanSettings s;
    s.ScanMode = 1;
    s.PriorityMode = 0;
    s.RevertChannel = 2;
    s.LookBackTimeA = 0;
    // Times are held in tenths of a second: 50 shows as "5.0", and 1 as "0.1".
    s.LookBackTimeB = 50;
    s.RxResumeDelay = 1;
    s.TxResumeDelay = 50;
    s.ScanType = 3;
    s.ScanStartBeep = 2;
    // Wait time shows the value times 25, so 255 shows as "6375".
    s.WaitTime = 255;
    s.PriorityGroup1 = 7;
    s.PriorityChannel1 = 5;
    s.PriorityGroup2 = 9;
    s.PriorityChannel2 = 0;
    return s;
}

class ScanDialog : public test::BandScanFixture {
protected:
    void SetUp() override {
        BandScanFixture::SetUp();
        // Ids 3, 5, 7 and 12 are memory channels; Ids 201 and 203 are not offered in the channel
        // lists.
        SetChannels({UsedChannel(12), UsedChannel(3), UsedChannel(7), UsedChannel(5), UsedChannel(201), UsedChannel(203)});
        Stored() = FixtureRecord();
    }
    // Lists the index of each enabled list, plus "check" when the beep box is enabled.
    static QStringList Enabled(const FrmScan& f) {
        QStringList on;
        for (int i = 0; i < FrmScan::kListCount; ++i) {
            if (f.Combo1[i]->isEnabled()) on << QString::number(i);
        }
        if (f.Check1->isEnabled()) on << "check";
        return on;
    }
    static QString Shown(const FrmScan& f, int list) { return f.Combo1[list]->Text(); }
};

TEST_F(ScanDialog, LoadShowsTheRecordAndWritesOnlyItsRepairsBack) {
    FrmScan f;
    EXPECT_EQ(f.windowTitle(), "Scan");
    EXPECT_EQ(f.Label1[FrmScan::kRevert]->text(), "Revert CH");
    EXPECT_EQ(f.Check1->text(), "Scan Start Beep");
    EXPECT_EQ(f.CommandOK->text(), "&OK");
    // Labels end 100 twips left of their lists.
    const TwipsRect label = GeometryTwips(f.Label1[FrmScan::kLookBackA]);
    EXPECT_NEAR(label.Left + label.Width, GeometryTwips(f.Combo1[FrmScan::kLookBackA]).Left - 100, 15);
    for (int hidden : {3, 5, 11, 12}) EXPECT_TRUE(f.Combo1[hidden]->isHidden()) << hidden;
    EXPECT_TRUE(f.Combo2->isHidden());
    EXPECT_EQ(f.Combo1[3]->ListCount(), 0);

    EXPECT_EQ(Shown(f, FrmScan::kScanMode), "On");
    EXPECT_EQ(Shown(f, FrmScan::kPriorityMode), "Off");
    // Priority channel Id 5 shows as "4".
    EXPECT_EQ(Shown(f, FrmScan::kPriorityChannel1), "4");
    EXPECT_EQ(f.Combo1[FrmScan::kPriorityChannel2]->ListIndex(), -1);  // 0: none
    EXPECT_EQ(f.Combo1[FrmScan::kRevert]->Items(),
              (QStringList{"Selected", "Selected + Talkback", "Last Called", "Last Used"}));
    EXPECT_EQ(Shown(f, FrmScan::kRevert), "Selected");
    EXPECT_EQ(Shown(f, FrmScan::kLookBackA), "0.5");  // 0 is below the list
    EXPECT_EQ(Shown(f, FrmScan::kLookBackB), "5.0");
    EXPECT_EQ(Shown(f, FrmScan::kRxResume), "0.1");
    EXPECT_EQ(Shown(f, FrmScan::kTxResume), "5.0");
    EXPECT_EQ(Shown(f, FrmScan::kScanType), "Search");
    EXPECT_EQ(Shown(f, FrmScan::kWaitTime), "6375");
    EXPECT_EQ(f.Check1->Value(), 0);
    // Scan on, priority off: the priority-channel lists are off.
    EXPECT_EQ(Enabled(f), (QStringList{"0", "1", "6", "7", "8", "9", "10", "11", "12", "check"}));

    // The copy holds the two repairs; the data holds nothing new before OK.
    ScanSettings expected = FixtureRecord();
    expected.RevertChannel = 0;
    expected.ScanStartBeep = 0;
    EXPECT_EQ(Stored(), FixtureRecord());
    EXPECT_EQ(f.Copy(), expected);  // look-back 0 stays until OK

    f.CommandCancel->click();
    EXPECT_TRUE(f.IsUnloaded());
    EXPECT_EQ(Stored(), FixtureRecord()) << "Cancel leaves the data as it was";
}

TEST_F(ScanDialog, OkStoresEveryControl) {
    {
        FrmScan f;
        f.CommandOK->click();
        EXPECT_TRUE(f.IsUnloaded());
    }
    ScanSettings expected = FixtureRecord();
    expected.RevertChannel = 0;
    expected.ScanStartBeep = 0;
    expected.LookBackTimeA = 5;  // the value of the item shown
    EXPECT_EQ(Stored(), expected);  // priority channels 5 and none, groups 7 and 9 as loaded

    FrmScan f;
    f.Combo1[FrmScan::kPriorityMode]->SetListIndex(3);
    // Item "11" stores Id 12, and "2" stores Id 3.
    f.Combo1[FrmScan::kPriorityChannel1]->SetText("11");
    f.Combo1[FrmScan::kPriorityChannel2]->SetText("2");
    f.Combo1[FrmScan::kRevert]->SetText("Priority2 + Talkback");
    f.Combo1[FrmScan::kLookBackA]->SetText("1.0");
    f.Combo1[FrmScan::kRxResume]->SetText("2.5");
    // "50" divided by 25 stores 2; "1.0" and "2.5" store 10 and 25.
    f.Combo1[FrmScan::kWaitTime]->SetText("50");
    f.Check1->SetValue(1);
    f.CommandOK->click();
    expected.PriorityMode = 3;
    expected.PriorityChannel1 = 12;
    expected.PriorityChannel2 = 3;
    expected.RevertChannel = 7;
    expected.LookBackTimeA = 10;
    expected.RxResumeDelay = 25;
    expected.WaitTime = 2;
    expected.ScanStartBeep = 1;
    EXPECT_EQ(Stored(), expected);
}

// The revert list is rebuilt for each priority mode and stores master indexes, not list positions;
// a choice that is no longer offered falls back to "Selected", which is 0.
TEST_F(ScanDialog, PriorityModeChangeKeepsOnlyOfferedRevertChoices) {
    FrmScan f;
    ListBox* mode = f.Combo1[FrmScan::kPriorityMode];
    ListBox* revert = f.Combo1[FrmScan::kRevert];

    mode->SetListIndex(3);
    EXPECT_EQ(revert->ListCount(), 8);
    EXPECT_EQ(Enabled(f), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "check"}));
    revert->SetText("Priority2 + Talkback");
    EXPECT_EQ(f.Copy().RevertChannel, 7);

    mode->SetListIndex(1);  // master item 7 is not offered under priority 1
    EXPECT_EQ(revert->Items(), (QStringList{"Selected", "Selected + Talkback", "Priority1", "Last Called", "Last Used",
                                            "Priority1 + Talkback"}));
    EXPECT_EQ(revert->Text(), "Selected");
    EXPECT_EQ(f.Copy().RevertChannel, 0);
    EXPECT_TRUE(f.Combo1[FrmScan::kPriorityChannel1]->isEnabled());
    EXPECT_FALSE(f.Combo1[FrmScan::kPriorityChannel2]->isEnabled());

    revert->SetText("Last Called");
    mode->SetListIndex(2);  // master item 4 is offered everywhere
    EXPECT_EQ(revert->Text(), "Last Called");
    // "Last Called" is position 3 in the mode 1 list but stores master index 4.
    EXPECT_EQ(f.Copy().RevertChannel, 4);
    EXPECT_FALSE(f.Combo1[FrmScan::kPriorityChannel1]->isEnabled());
    EXPECT_TRUE(f.Combo1[FrmScan::kPriorityChannel2]->isEnabled());

    f.CommandOK->click();
    EXPECT_EQ(Stored().PriorityMode, 2);
    EXPECT_EQ(Stored().RevertChannel, 4);
}

// With scan off, only the scan-mode list stays enabled; with scan on and priority mode 2, lists 2
// and 3 stay off.
TEST_F(ScanDialog, ScanModeOffDisablesEverythingButItself) {
    Stored().ScanMode = 0;
    Stored().PriorityMode = 2;
    FrmScan f;
    EXPECT_EQ(Enabled(f), QStringList{"0"});
    f.Combo1[FrmScan::kScanMode]->SetListIndex(1);
    EXPECT_EQ(Enabled(f), (QStringList{"0", "1", "4", "5", "6", "7", "8", "9", "10", "11", "12", "check"}));
    f.Combo1[FrmScan::kScanMode]->SetListIndex(0);
    EXPECT_EQ(Enabled(f), QStringList{"0"});
}

TEST_F(ScanDialog, ChannelListsHoldMemoryChannelsByNumber) {
    SetChannels({UsedChannel(12), UsedChannel(3), UsedChannel(7)});
    FrmScan f;
    // The Ids were put in as 12, 3, 7, yet the list shows them in ascending order.
    EXPECT_EQ(f.Combo1[FrmScan::kPriorityChannel1]->Items(), (QStringList{"2", "6", "11"}));
    EXPECT_EQ(f.Combo1[FrmScan::kPriorityChannel2]->Items(), (QStringList{"2", "6", "11"}));
    // Priority channel 1 was Id 5, which is gone: nothing selected, OK stores none.
    EXPECT_EQ(f.Combo1[FrmScan::kPriorityChannel1]->ListIndex(), -1);
    EXPECT_EQ(Stored().PriorityChannel1, 5);  // opening alone keeps the reference
    f.CommandOK->click();
    EXPECT_EQ(Stored().PriorityChannel1, 0);
}

// With no memory channel both lists are empty, so OK stores 0 even for the reference 1, which
// points at no channel.
TEST_F(ScanDialog, WithoutMemoryChannelsBothListsAreEmptyAndOkStoresNone) {
    SetChannels({UsedChannel(201), UsedChannel(203)});
    Stored().PriorityMode = 3;
    Stored().PriorityChannel2 = 1;
    FrmScan f;
    EXPECT_EQ(f.Combo1[FrmScan::kPriorityChannel1]->ListCount(), 0);
    EXPECT_EQ(f.Combo1[FrmScan::kPriorityChannel2]->ListCount(), 0);
    f.CommandOK->click();
    EXPECT_EQ(Stored().PriorityChannel1, 0);
    EXPECT_EQ(Stored().PriorityChannel2, 0);
}

TEST_F(ScanDialog, OpeningNeverChangesAValidRecord) {
    // Every revert choice valid for its priority mode, every time in range.
    for (int priority = 0; priority <= 3; ++priority) {
        // Only revert choices offered under that priority mode are tried, so no repair should
        // apply.
        for (int revert : RevertIndexesOffered(priority)) {
            ScanSettings valid = FixtureRecord();
            valid.PriorityMode = static_cast<std::uint8_t>(priority);
            valid.RevertChannel = static_cast<std::uint8_t>(revert);
            valid.LookBackTimeA = 27;
            valid.ScanStartBeep = 1;
            Stored() = valid;
            FrmScan f;
            f.CommandCancel->click();
            EXPECT_EQ(Stored(), valid) << priority << " " << revert;
        }
    }
}

// Values outside a list show its item zero; on OK the item's value is stored: item "0.1" stores 1
// and item "50" stores 2.
TEST_F(ScanDialog, ValuesOutsideTheListsShowItemZeroAndChangeOnlyOnOk) {
    Stored().ScanMode = 5;
    Stored().PriorityMode = 9;
    Stored().RevertChannel = 200;
    Stored().RxResumeDelay = 0;
    Stored().WaitTime = 1;
    const ScanSettings loaded = Stored();
    FrmScan f;
    EXPECT_EQ(Shown(f, FrmScan::kScanMode), "Off");
    EXPECT_EQ(Shown(f, FrmScan::kPriorityMode), "Off");
    EXPECT_EQ(Shown(f, FrmScan::kRevert), "Selected");
    EXPECT_EQ(Shown(f, FrmScan::kRxResume), "0.1");
    EXPECT_EQ(Shown(f, FrmScan::kWaitTime), "50");
    EXPECT_EQ(Stored().ScanMode, loaded.ScanMode);
    EXPECT_EQ(Stored().PriorityMode, loaded.PriorityMode);
    EXPECT_EQ(Stored().RevertChannel, loaded.RevertChannel);  // repaired in the copy only
    f.CommandOK->click();
    EXPECT_EQ(Stored().RevertChannel, 0);
    EXPECT_EQ(Stored().ScanMode, 0);
    EXPECT_EQ(Stored().PriorityMode, 0);
    EXPECT_EQ(Stored().RxResumeDelay, 1);
    EXPECT_EQ(Stored().WaitTime, 2);
}

TEST_F(ScanDialog, OpensFromTheEditMenuAndTheTreeNode) {
    FrmMain w;
    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = dynamic_cast<FrmScan&>(d);
        f.Combo1[FrmScan::kLookBackB]->SetText("0.5");
        f.CommandOK->click();
    });
    w.EditorItem("FrmScan")->trigger();
    // "0.5" stores 5.
    EXPECT_EQ(Stored().LookBackTimeB, 5);

    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = dynamic_cast<FrmScan&>(d);
        f.Combo1[FrmScan::kLookBackB]->SetText("3.0");
        f.CommandCancel->click();
    });
    // The tree node "N10" opens the same dialog as the menu item.
    w.tvTreeView_NodeClick("N10");
    EXPECT_EQ(services_.modal.shown, (QStringList{"FrmScan", "FrmScan"}));
    EXPECT_EQ(Stored().LookBackTimeB, 5);  // cancelled
    EXPECT_TRUE(services_.messages.asked.empty());
}

}  // namespace
}  // namespace k26
