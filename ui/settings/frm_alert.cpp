/*
 * Builds the alarm dialog from its control table, then loads a copy of the alarm settings into it.
 * ShowAlert turns the copy into list indices against the items the lists hold now. On OK,
 * StoreAlert turns the indices back into the copy, which is then written to the data set. The type
 * list's click rebuilds the ID code list, so the load sets selections in a fixed order. Cancel
 * closes without writing.
 */
#include "ui/settings/frm_alert.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/state/data_state.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "ui/common/dialog_kit.h"

namespace k26 {

FrmAlert::FrmAlert(QWidget* parent) : Dialog(parent) {
    // The controls must exist before the load fills and selects them.
    BuildControls();
    Form_Load();
}

void FrmAlert::BuildControls() {
    rows_.Build(this);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Combo1", Combo1);
    Frame1 = rows_.Get<QGroupBox>("Frame1");
    Check1 = rows_.Get<CheckBox>("Check1");
    rows_.Bind("Label2", Label2);
    rows_.Bind("Combo2", Combo2);
    // Combo1's handler gets the array index of the list clicked, not the item picked.
    rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
    rows_.OnClick("Check1", [this](int) { Check1_Click(); });
    const OkCancelButtons buttons = AddOkCancel(this, {2080, 4140, 1200, 400}, {3400, 4140, 1200, 400},
                                                [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    rows_.ChainTabs({CommandOK, CommandCancel});
}

void FrmAlert::Form_Load() {
    rows_.Caption();
    // Every list but the ID codes, which the type's click builds.
    rows_.Fill();
    // The dialog edits this copy; the data set changes only on OK.
    copy_ = Data().Radio.Settings.Alert;
    ShowAlertData();
}

AlertLists FrmAlert::ListsShown() const {
    AlertLists lists;
    // The ID code list holds whatever the last type click built, so its items match the type
    // shown.
    for (int i = 0; i < kAlertListCount; ++i) lists.Lists[i] = FromQt(Combo1[i]->Items());
    for (int j = 0; j < kLoneWorkerListCount; ++j) lists.LoneWorker[j] = FromQt(Combo2[j]->Items());
    return lists;
}

void FrmAlert::ShowAlertData() {
    const AlertView v = ShowAlert(copy_, ListsShown());
    // In the order of the load: the type's click builds the ID code list and
    // selects the stored code.
    for (int i : {kAlarmType, kIdCodeType, kAlarmTime, kTxTime, kRxTime, kChannelSelect, kEmergencyChannel, kCycle})
        Combo1[i]->SetListIndex(v.Lists[i]);
    // The copy keeps the check's value as a byte, as shown.
    copy_.AutoDetect = static_cast<std::uint8_t>(v.AutoDetect);
    Check1->SetValue(v.AutoDetect);
    for (int j = 0; j < kLoneWorkerListCount; ++j) Combo2[j]->SetListIndex(v.LoneWorker[j]);
}

void FrmAlert::RebuildIdCodes() {
    const SettingsRecord& s = Data().Radio.Settings;
    const int type = Combo1[kIdCodeType]->ListIndex();
    // The codes depend on the type and on the radio's DTMF and five-tone settings.
    const ListItems codes = IdCodeItems(type, s.Dtmf, s.FiveTone);
    Combo1[kIdCode]->SetItems(codes);
    // The index of the copy as loaded, also after the user switched the type.
    Combo1[kIdCode]->SetListIndex(IdCodeSelection(codes, type, copy_.IdCodeIndex));
}

void FrmAlert::Combo1_Click(int index) {
    // Only three lists carry rules; a click on any other list does nothing.
    switch (index) {
        case kAlarmType: {
            const AlarmTypeEnabling e = EnablingOfAlarmType(Combo1[kAlarmType]->ListIndex());
            Combo1[kAlarmTime]->setEnabled(e.AlarmTime);
            for (int i : {kIdCodeType, kIdCode, kTxTime, kRxTime}) Combo1[i]->setEnabled(e.IdAndTxRx);
            break;
        }
        case kIdCodeType: RebuildIdCodes(); break;
        case kChannelSelect: {
            const int choice = Combo1[kChannelSelect]->ListIndex();
            // A choice past 1 leaves the group and emergency channel lists as they were.
            if (choice == 0 || choice == 1) {
                Combo1[kAlarmGroup]->setEnabled(choice == 0);
                Combo1[kEmergencyChannel]->setEnabled(choice == 0);
            }
            break;
        }
        default: break;
    }
}

void FrmAlert::Check1_Click() {
    // Only a value of 1 enables the lone-worker lists; any other value disables them.
    const bool on = Check1->Value() == 1;
    for (ListBox* list : Combo2) list->setEnabled(on);
}

void FrmAlert::CommandOK_Click() {
    AlertView v;
    // Every list's index is read, hidden or disabled ones included, so StoreAlert rebuilds every
    // byte.
    for (int i = 0; i < kAlertListCount; ++i) v.Lists[i] = Combo1[i]->ListIndex();
    for (int j = 0; j < kLoneWorkerListCount; ++j) v.LoneWorker[j] = Combo2[j]->ListIndex();
    v.AutoDetect = Check1->Value();
    // copy_ is replaced too, so Copy() returns what was committed.
    copy_ = StoreAlert(v, ListsShown());
    Data().Radio.Settings.Alert = copy_;
    Unload(QDialog::Accepted);
}

void FrmAlert::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
