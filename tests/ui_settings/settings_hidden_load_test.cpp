// Printing loads the option and alarm dialogs hidden and reads their
// controls: the load fills every control, the hidden ones included, asks
// nothing and shows nothing.
#include <QGroupBox>
#include <QLabel>

#include "platform/check_box.h"
#include "platform/dialog.h"
#include "platform/hidden_load.h"
#include "platform/text_box.h"
#include "settings_fixture.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_key_set.h"
#include "ui/settings/frm_option.h"

namespace k26 {
namespace {

// Checks that each settings dialog, built through LoadHidden as printing builds it, fills its
// controls from the working record while staying invisible. SetUp stores channels 3 and 201 and
// option and alarm values, several of them for controls that are never shown, so a match proves
// the hidden controls are loaded too. Each test takes the packed data first and destroys the
// dialog at the end of an inner scope. It then requires that the hidden load has ended, that
// nothing was asked or shown, and that the packed bytes are unchanged.
class HiddenLoad : public test::SettingsDialogTest {
protected:
    void SetUp() override {
        SettingsDialogTest::SetUp();
        // Two used channels; the expected lists name them "2" and "PA", not by their ids 3 and
        // 201.
        SetChannels({Channel(3), Channel(201)});
        OptionRecord& o = Data().Radio.Settings.Options;
        o.Opt1702 = 1;
        o.Opt1702Sub = 1;
        o.Opt1706 = 25;      // hidden
        o.Opt1709 = 4;       // hidden, design items
        o.BusyLock = 1;      // hidden
        o.FunctionOperation = 1;  // hidden box
        o.PowerOnPasswordOn = 1;
        // The password is expected back in the option dialog's password box, masked.
        SetFixedText(o.PowerOnPassword, "2468");
        AlertSettings& a = Data().Radio.Settings.Alert;
        a.AutoDetect = 1;
        a.PreAlertTime = 30;
        a.LoneWorkerTime = 90;
        // Channel 3, the first of the two, which the alarm dialog is expected to show as "2".
        a.EmergencyChannel = 3;
    }
    // Called once the dialog is destroyed: the hidden load must have ended with it, and the modal
    // service, the question service and the fake screen must each have recorded nothing.
    void ExpectNothingAskedOrShown() {
        EXPECT_FALSE(InHiddenLoad());
        EXPECT_TRUE(services_.modal.shown.isEmpty());
        EXPECT_TRUE(services_.messages.asked.empty());
        EXPECT_TRUE(ui_.messages.empty());
    }
};

TEST_F(HiddenLoad, OptionDialogFillsEveryControl) {
    // The packed bytes before the load; a load that wrote anything back into the record would
    // change them.
    const auto before = Packed();
    {
        // The inner scope destroys the dialog before the checks below, so those checks also cover
        // its unload.
        const std::unique_ptr<FrmOption> f = LoadHidden<FrmOption>();
        EXPECT_TRUE(f->LoadedHidden());
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->windowTitle(), "Optional Functions");
        EXPECT_EQ(f->Combo1[0]->Text(), "Channel");
        EXPECT_EQ(f->Combo1[FrmOption::kDisplaySub]->Text(), "(No.+Freq)");
        EXPECT_FALSE(f->Combo1[FrmOption::kDisplaySub]->isHidden());
        EXPECT_EQ(f->Combo1[4]->Text(), "25");
        EXPECT_EQ(f->Combo1[7]->Text(), "Always");
        EXPECT_EQ(f->Combo1[15]->Text(), "Repeater");
        EXPECT_EQ(f->Check1[0]->Value(), 1);
        EXPECT_EQ(f->Combo1[FrmOption::kPowerOnChannel]->Items(), (QStringList{"2", "PA"}));
        // Items 19 to 23 are expected to carry captions but no list items.
        for (int i = 19; i <= 23; ++i) {
            EXPECT_EQ(f->Combo1[i]->ListCount(), 0) << i;
            EXPECT_FALSE(f->Label1[i]->text().isEmpty()) << i;
        }
        EXPECT_EQ(f->Text1[0]->Text(), "W");
        EXPECT_EQ(f->Text2->Text(), "2468");
        EXPECT_EQ(f->Text2->echoMode(), QLineEdit::Password);
    }
    ExpectNothingAskedOrShown();
    EXPECT_EQ(Packed(), before);
}

TEST_F(HiddenLoad, AlarmDialogFillsTheHiddenLoneWorkerControls) {
    const auto before = Packed();
    {
        const std::unique_ptr<FrmAlert> f = LoadHidden<FrmAlert>();
        EXPECT_FALSE(f->isVisible());
        // The lone-worker frame stays hidden, yet its check box and times below must still carry
        // the stored values.
        EXPECT_TRUE(f->Frame1->isHidden());
        EXPECT_EQ(f->Frame1->title(), "Lone Worker");
        EXPECT_EQ(f->Check1->Value(), 1);
        EXPECT_EQ(f->Combo2[kPreAlertTime]->Text(), "30");
        EXPECT_EQ(f->Combo2[kLoneWorkerTime]->Text(), "90");
        EXPECT_EQ(f->Combo1[kEmergencyChannel]->Text(), "2");
        EXPECT_EQ(f->Combo1[kAlarmGroup]->ListCount(), 0);
    }
    ExpectNothingAskedOrShown();
    EXPECT_EQ(Packed(), before);
}

TEST_F(HiddenLoad, KeyDialogLoadsHiddenToo) {
    // Key 6 stored as 12 is expected back as list index 12.
    Data().Radio.Settings.KeyFunctions[6] = 12;
    const auto before = Packed();
    {
        const std::unique_ptr<FrmKeySet> f = LoadHidden<FrmKeySet>();
        EXPECT_EQ(f->Combo1[6]->ListIndex(), 12);
    }
    ExpectNothingAskedOrShown();
    EXPECT_EQ(Packed(), before);
}

}  // namespace
}  // namespace k26
