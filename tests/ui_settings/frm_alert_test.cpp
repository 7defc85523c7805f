/*
 * Tests the emergency-alarm settings dialog against the alert settings in the shared data state:
 * what a freshly built FrmAlert shows for given stored values, what OK writes back, and that
 * Cancel leaves the packed radio data byte for byte unchanged. Each test starts from SetUpData,
 * which lays out channels, DTMF memories and five-tone entries so that the dialog's lists have
 * known items, and stores ValidAlert's values. Pick, clicks and key presses drive the dialog as a
 * user would. Packed and Differences compare the whole packed record before and after.
 */
#include "ui/common/editor_registry.h"
#include "ui/settings/frm_alert.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/check_box.h"
#include "platform/twips.h"
#include "settings_fixture.h"

namespace k26 {
namespace {

// The record the dialog reads when it is built and writes on OK; tests change it before
// constructing FrmAlert.
AlertSettings& Stored() { return Data().Radio.Settings.Alert; }

// Every value here has a list item, so OK stores them back unchanged, as the "valid values stay"
// case checks.
AlertSettings ValidAlert() {
    AlertSettings a;
    a.EmergencyAlarm = 1;
    a.IdCodeType = kIdCodeDtmf;
    a.IdCodeIndex = 5;
    a.AlarmTime = 30;
    a.TxTime = 20;
    a.RxTime = 10;
    a.ChannelSelect = 0;
    a.EmergencyChannel = 5;
    a.Cycle = 3;
    a.AutoDetect = 1;
    a.PreAlertTime = 60;
    a.LoneWorkerTime = 120;
    return a;
}

class AlertDialog : public test::SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        SetUpData();
    }
    // Static so the table-driven test can reset the data before each case, since the previous
    // case's OK changed it.
    static void SetUpData() {
        // Ids stored in the order 12, 1, 5, with PA and the VFO.
        SetChannels({Channel(12), Channel(1), Channel(5, 0), Channel(201), Channel(203)});
        SettingsRecord& s = Data().Radio.Settings;
        // Only DTMF memories with digits become items, so the ID-code list is exactly M1 and M6,
        // and index 5 selects M6.
        for (auto& c : s.Dtmf.Codes) c.Length = 0;
        s.Dtmf.Codes[0].Length = 3;  // M1
        s.Dtmf.Codes[5].Length = 2;  // M6
        // Entries flagged empty are left out, so the five-tone list holds only the two code
        // numbers 0 and 3.
        for (auto& e : s.FiveTone.Entries) e.EmptyFlag = 1;
        s.FiveTone.Entries[1].EmptyFlag = 0;  // code number 0
        s.FiveTone.Entries[4].EmptyFlag = 0;  // code number 3
        Stored() = ValidAlert();
    }
    // Indices of the enabled Combo1 lists as strings, so a whole enable pattern compares in one
    // expectation.
    static QStringList EnabledLists(const FrmAlert& f) {
        QStringList on;
        for (int i = 0; i < kAlertListCount; ++i)
            if (f.Combo1[i]->isEnabled()) on << QString::number(i);
        return on;
    }
};

TEST_F(AlertDialog, LoadFillsCaptionsAndListsAndKeepsTheLoneWorkerFrameHidden) {
    FrmAlert f;
    EXPECT_EQ(f.windowTitle(), "Emergency Alarm");
    EXPECT_EQ(f.Label1[kEmergencyChannel]->text(), "Emergency CH");
    EXPECT_EQ(f.Frame1->title(), "Lone Worker");
    EXPECT_EQ(f.Check1->text(), "Enable");
    EXPECT_EQ(f.Label2[kLoneWorkerTime]->text(), "Response Time (min)");
    EXPECT_EQ(f.CommandCancel->text(), "&Cancel");
    const TwipsRect label = GeometryTwips(f.Label1[kCycle]);
    // The Cycle label's right edge ends about 100 twips left of its list, within 15 twips.
    EXPECT_NEAR(label.Left + label.Width, GeometryTwips(f.Combo1[kCycle]).Left - 100, 15);
    EXPECT_TRUE(f.Frame1->isHidden());
    // Even if shown, the lone-worker frame starts at or beyond the dialog's right edge, outside
    // the visible area.
    EXPECT_GE(GeometryTwips(f.Frame1).Left, PixelsToTwipsX(f.width()));
    EXPECT_TRUE(f.Combo1[kAlarmGroup]->isHidden());
    EXPECT_EQ(f.Combo1[kAlarmGroup]->ListCount(), 0);
    EXPECT_EQ(f.Combo1[kEmergencyChannel]->Items(), (QStringList{"0", "4", "11"}));
    EXPECT_EQ(f.Combo1[kIdCode]->Items(), (QStringList{"M1", "M6"}));
    EXPECT_EQ(f.Combo1[kCycle]->ListCount(), 256);
    // The visible lists in one column, top to bottom.
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(GeometryTwips(f.Combo1[order[i - 1]]).Top, GeometryTwips(f.Combo1[order[i]]).Top);
    // The lone-worker controls show their values for printing.
    EXPECT_EQ(f.Check1->Value(), 1);
    EXPECT_EQ(f.Combo2[kPreAlertTime]->Text(), "60");
    EXPECT_EQ(f.Combo2[kLoneWorkerTime]->Text(), "120");
    EXPECT_TRUE(services_.modal.shown.isEmpty());
    EXPECT_TRUE(services_.messages.asked.empty());
}

// Stored values, what the dialog shows, and what OK stores; Cancel leaves
// the data untouched.
TEST_F(AlertDialog, StoredShownAndStoredAfterOkAndCancel) {
    // A case sets the stored values, reads one control's text, then applies afterOk to the
    // expected record to describe what OK should store.
    struct Case {
        const char* what;
        void (*store)(AlertSettings&);
        int list;  // -1: the lone-worker pre-alert list, -2: the response list, -3: the check box
        const char* shown;
        void (*afterOk)(AlertSettings&);
    };
    // Worked example: emergency channel 0 shows "0", the first item (channel 1), so OK stores 1.
    // Pre-alert values 0 and 255 both fall back to "1", and response 3 falls back to "5".
    const Case cases[] = {
        {"valid values stay", [](AlertSettings&) {}, kIdCode, "M6", [](AlertSettings&) {}},
        {"emergency channel none becomes the first channel", [](AlertSettings& a) { a.EmergencyChannel = 0; },
         kEmergencyChannel, "0", [](AlertSettings& a) { a.EmergencyChannel = 1; }},
        {"emergency channel 12", [](AlertSettings& a) { a.EmergencyChannel = 12; }, kEmergencyChannel, "11",
         [](AlertSettings&) {}},
        {"DTMF code without digits shows the first", [](AlertSettings& a) { a.IdCodeIndex = 3; }, kIdCode, "M1",
         [](AlertSettings& a) { a.IdCodeIndex = 0; }},
        {"5-tone code 3", [](AlertSettings& a) { a.IdCodeType = kIdCodeFiveTone; a.IdCodeIndex = 3; }, kIdCode, "3",
         [](AlertSettings&) {}},
        {"type none", [](AlertSettings& a) { a.IdCodeType = kIdCodeNone; a.IdCodeIndex = 2; }, kIdCode, "",
         [](AlertSettings& a) { a.IdCodeIndex = 0; }},
        {"alarm time 0 shows 1", [](AlertSettings& a) { a.AlarmTime = 0; }, kAlarmTime, "1",
         [](AlertSettings& a) { a.AlarmTime = 1; }},
        {"alarm type 9 shows the first", [](AlertSettings& a) { a.EmergencyAlarm = 9; }, kAlarmType, "Local",
         [](AlertSettings& a) { a.EmergencyAlarm = 0; }},
        {"cycle 0", [](AlertSettings& a) { a.Cycle = 0; }, kCycle, "Continuous", [](AlertSettings&) {}},
        {"pre-alert 0 shows 1", [](AlertSettings& a) { a.PreAlertTime = 0; }, -1, "1",
         [](AlertSettings& a) { a.PreAlertTime = 1; }},
        {"pre-alert 255 shows 1", [](AlertSettings& a) { a.PreAlertTime = 255; }, -1, "1",
         [](AlertSettings& a) { a.PreAlertTime = 1; }},
        {"response 3 shows 5", [](AlertSettings& a) { a.LoneWorkerTime = 3; }, -2, "5",
         [](AlertSettings& a) { a.LoneWorkerTime = 5; }},
        {"auto detect 7 unticked", [](AlertSettings& a) { a.AutoDetect = 7; }, -3, "0",
         [](AlertSettings& a) { a.AutoDetect = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpData();
        c.store(Stored());
        // The snapshot is taken after the case's change, so Cancel must leave exactly these bytes.
        const auto before = Packed();
        AlertSettings expected = Stored();
        c.afterOk(expected);
        {
            FrmAlert f;
            QString shown;
            if (c.list >= 0) shown = f.Combo1[c.list]->Text();
            else if (c.list == -1) shown = f.Combo2[kPreAlertTime]->Text();
            else if (c.list == -2) shown = f.Combo2[kLoneWorkerTime]->Text();
            else shown = QString::number(f.Check1->Value());
            EXPECT_EQ(shown, c.shown);
            // Cancel is clicked inside the scope so that the dialog is destroyed before the data
            // is compared.
            f.CommandCancel->click();
        }
        EXPECT_EQ(Packed(), before);
        {
            FrmAlert f;
            f.CommandOK->click();
            // OK both stores the values and unloads the dialog.
            EXPECT_TRUE(f.IsUnloaded());
        }
        EXPECT_EQ(Stored(), expected);
    }
}

// With only channels 201 and 203 there is no memory channel: the list is empty with no selection,
// and OK stores 0.
TEST_F(AlertDialog, NoMemoryChannelLeavesTheListEmptyAndStoresNone) {
    SetChannels({Channel(201), Channel(203)});
    FrmAlert f;
    EXPECT_EQ(f.Combo1[kEmergencyChannel]->ListCount(), 0);
    EXPECT_EQ(f.Combo1[kEmergencyChannel]->ListIndex(), -1);
    f.CommandOK->click();
    EXPECT_EQ(Stored().EmergencyChannel, 0);
}

// The shown M1 is a fallback; switching to five-tone selects "3" from the loaded index 3, not from
// the displayed item. After None and back again, OK still stores 3.
TEST_F(AlertDialog, SwitchingTheTypeRebuildsTheIdCodesForTheLoadedIndex) {
    Stored().IdCodeIndex = 3;  // no DTMF memory 4: shows M1
    FrmAlert f;
    EXPECT_EQ(f.Combo1[kIdCode]->Text(), "M1");
    Pick(f.Combo1[kIdCodeType], kIdCodeFiveTone);
    EXPECT_EQ(f.Combo1[kIdCode]->Items(), (QStringList{"0", "3"}));
    EXPECT_EQ(f.Combo1[kIdCode]->Text(), "3");
    Pick(f.Combo1[kIdCodeType], kIdCodeNone);
    EXPECT_EQ(f.Combo1[kIdCode]->ListCount(), 0);
    Pick(f.Combo1[kIdCodeType], kIdCodeFiveTone);
    f.CommandOK->click();
    EXPECT_EQ(Stored().IdCodeType, kIdCodeFiveTone);
    EXPECT_EQ(Stored().IdCodeIndex, 3);
}

// Alarm type 0 enables lists 0, 3, 6, 7, 8 and 9. Type 2 also enables 1, 2, 4 and 5. Channel
// select 1 disables the emergency channel and the alarm group. Unticking auto detect disables both
// lone-worker lists.
TEST_F(AlertDialog, AlarmTypeChannelChoiceAndAutoDetectEnableTheirLists) {
    Stored().EmergencyAlarm = 0;
    FrmAlert f;
    EXPECT_EQ(EnabledLists(f), (QStringList{"0", "3", "6", "7", "8", "9"}));
    Pick(f.Combo1[kAlarmType], 2);
    EXPECT_EQ(EnabledLists(f), (QStringList{"0", "1", "2", "4", "5", "6", "7", "8", "9"}));
    Pick(f.Combo1[kChannelSelect], 1);
    EXPECT_FALSE(f.Combo1[kEmergencyChannel]->isEnabled());
    EXPECT_FALSE(f.Combo1[kAlarmGroup]->isEnabled());
    Pick(f.Combo1[kChannelSelect], 0);
    EXPECT_TRUE(f.Combo1[kEmergencyChannel]->isEnabled());
    EXPECT_TRUE(f.Combo2[kPreAlertTime]->isEnabled());
    f.Check1->click();
    EXPECT_FALSE(f.Combo2[kPreAlertTime]->isEnabled());
    EXPECT_FALSE(f.Combo2[kLoneWorkerTime]->isEnabled());
    // Disabled lists are stored like the others.
    Pick(f.Combo1[kAlarmType], 0);
    // Disabled lists still keep their loaded values: Tx 20, Rx 10, ID index 5, pre-alert 60.
    f.CommandOK->click();
    EXPECT_EQ(Stored().TxTime, 20);
    EXPECT_EQ(Stored().RxTime, 10);
    EXPECT_EQ(Stored().IdCodeIndex, 5);
    EXPECT_EQ(Stored().AutoDetect, 0);
    EXPECT_EQ(Stored().PreAlertTime, 60);
}

// Items map to stored values by offset: emergency item 2 ("11") stores channel 12, Tx item 254
// stores 255, and response item 0 stores 5.
TEST_F(AlertDialog, UserPicksAreStoredOnOk) {
    FrmAlert f;
    Pick(f.Combo1[kEmergencyChannel], 2);  // "11"
    Pick(f.Combo1[kIdCode], 0);             // "M1"
    Pick(f.Combo1[kTxTime], 254);           // "255"
    Pick(f.Combo1[kCycle], 0);
    Pick(f.Combo2[kLoneWorkerTime], 0);     // "5"
    f.CommandOK->click();
    EXPECT_EQ(Stored().EmergencyChannel, 12);
    EXPECT_EQ(Stored().IdCodeIndex, 0);
    EXPECT_EQ(Stored().TxTime, 255);
    EXPECT_EQ(Stored().Cycle, 0);
    EXPECT_EQ(Stored().LoneWorkerTime, 5);
}

TEST_F(AlertDialog, DefaultDataSetChangesOnlyTheValuesWithoutAnItem) {
    NewData();
    const auto before = Packed();
    {
        FrmAlert f;
        f.CommandCancel->click();
    }
    EXPECT_EQ(Packed(), before);
    {
        FrmAlert f;
        f.CommandOK->click();
    }
    // The default alarm, Tx and Rx times 0 have no item: they become 1. The
    // default table has no memory channel, so the emergency channel stays
    // none.
    const std::size_t alarm = 6860;
    // Only three bytes of the packed record change, matching the three times that become 1.
    EXPECT_EQ(Differences(before, Packed()), (std::vector<std::size_t>{alarm + 3, alarm + 4, alarm + 5}));
    EXPECT_EQ(Stored().AlarmTime, 1);
    EXPECT_EQ(Stored().TxTime, 1);
    EXPECT_EQ(Stored().RxTime, 1);
    EXPECT_EQ(Stored().LoneWorkerTime, 5);
    EXPECT_EQ(Stored().EmergencyChannel, 0);
}

// After OK, alarm time and response time keep 255, pre-alert falls back to 1, and emergency
// channel none becomes 1.
TEST_F(AlertDialog, BlankRadioOpensAndOkStoresValuesTheRadioKnows) {
    BlankRadioAreas();
    const auto before = Packed();
    {
        FrmAlert f;
        EXPECT_EQ(f.Combo1[kAlarmType]->Text(), "Local");
        EXPECT_EQ(f.Combo1[kIdCodeType]->Text(), "None");
        EXPECT_EQ(f.Combo1[kEmergencyChannel]->Text(), "0");
        f.CommandCancel->click();
    }
    EXPECT_EQ(Packed(), before);
    {
        FrmAlert f;
        f.CommandOK->click();
    }
    const AlertSettings& a = Stored();
    EXPECT_EQ(a.EmergencyAlarm, 0);
    EXPECT_EQ(a.IdCodeType, 0);
    EXPECT_EQ(a.IdCodeIndex, 0);
    EXPECT_EQ(a.AlarmTime, 255);
    EXPECT_EQ(a.ChannelSelect, 0);
    EXPECT_EQ(a.EmergencyChannel, 1);
    EXPECT_EQ(a.AutoDetect, 0);
    EXPECT_EQ(a.PreAlertTime, 1);
    EXPECT_EQ(a.LoneWorkerTime, 255);
}

TEST_F(AlertDialog, OpenerShowsTheDialogModally) {
    // The scripted modal action picks alarm-time item 9, and the dialog stores 10, one more than
    // the item index.
    services_.modal.actions.push_back([](QDialog& d) {
        auto& f = static_cast<FrmAlert&>(d);
        Pick(f.Combo1[kAlarmTime], 9);
        f.CommandOK->click();
    });
    OpenEditor("FrmAlert");
    EXPECT_EQ(services_.modal.shown, QStringList{"FrmAlert"});
    EXPECT_EQ(Stored().AlarmTime, 10);
}

TEST_F(AlertDialog, EnterMovesToTheNextListAndNoButtonTakesIt) {
    FrmAlert f;
    f.show();
    QApplication::setActiveWindow(&f);
    f.Combo1[kChannelSelect]->setFocus();
    // Return in a list moves focus to the next list rather than pressing a button.
    QTest::keyClick(f.Combo1[kChannelSelect], Qt::Key_Return);
    EXPECT_TRUE(f.Combo1[kEmergencyChannel]->hasFocus());
    f.CommandOK->setFocus();
    QTest::keyClick(f.CommandOK, Qt::Key_Return);
    // Return on the focused OK button does not close the dialog.
    EXPECT_FALSE(f.IsUnloaded());
}

}  // namespace
}  // namespace k26
