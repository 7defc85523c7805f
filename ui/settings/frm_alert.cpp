#include "ui/settings/frm_alert.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/data_state.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// One column of lists (twips); the hidden list 7 and the lone-worker frame
// stand beyond the right edge.
constexpr int kListLeft = 2600;
constexpr int kListWidth = 2000;
constexpr int kListHeight = 330;
constexpr int kRowStep = 420;
constexpr int kLabelGap = 100;
constexpr int kClientWidth = kListLeft + kListWidth + 300;
// The row of each list; list 7 has none.
constexpr int kRows[kAlertListCount] = {0, 1, 2, 3, 4, 5, 6, -1, 7, 8};
constexpr int RowTop(int row) { return 240 + row * kRowStep; }
constexpr int kButtonsTop = RowTop(9) + 120;
constexpr TwipsPlace kOkPlace{kListLeft + kListWidth - 2520, kButtonsTop, 1200, 400};
constexpr TwipsPlace kCancelPlace{kListLeft + kListWidth - 1200, kButtonsTop, 1200, 400};

}  // namespace

FrmAlert::FrmAlert(QWidget* parent) : Dialog(parent) {
    BuildControls();
    SetAlertCaptions();
    FillAlertLists();
    copy_ = Data().Radio.Settings.Alert;
    ShowAlertData();
}

void FrmAlert::BuildControls() {
    setObjectName(QStringLiteral("FrmAlert"));
    SetClientSizeTwips(kClientWidth, kButtonsTop + 400 + 240);
    for (int i = 0; i < kAlertListCount; ++i) {
        Label1[i] = NewControl<QLabel>(this, QStringLiteral("Label1_%1").arg(i));
        Combo1[i] = NewControl<ListBox>(this, QStringLiteral("Combo1_%1").arg(i));
        const int top = kRows[i] < 0 ? RowTop(6) : RowTop(kRows[i]);
        SetGeometryTwips(Combo1[i], kRows[i] < 0 ? kClientWidth + 4000 : kListLeft, top, kListWidth, kListHeight);
        SetGeometryTwips(Label1[i], 120, top + 30, 1500, kListHeight - 60);
        Combo1[i]->SetOnClick([this, i] { Combo1_Click(i); });
    }
    Combo1[kAlarmGroup]->hide();
    Label1[kAlarmGroup]->hide();

    Frame1 = NewControl<QGroupBox>(this, QStringLiteral("Frame1"), {kClientWidth + 200, 240, 3600, 1600});
    Check1 = NewControl<CheckBox>(Frame1, QStringLiteral("Check1"), {240, 300, 3000, kListHeight});
    Check1->SetOnClick([this] { Check1_Click(); });
    for (int j = 0; j < kLoneWorkerListCount; ++j) {
        Label2[j] = NewControl<QLabel>(Frame1, QStringLiteral("Label2_%1").arg(j));
        Combo2[j] = NewControl<ListBox>(Frame1, QStringLiteral("Combo2_%1").arg(j),
                                        {2200, 720 + j * kRowStep, 1200, kListHeight});
        SetGeometryTwips(Label2[j], 120, 750 + j * kRowStep, 1200, kListHeight - 60);
    }
    Frame1->hide();

    const OkCancelButtons buttons =
        AddOkCancel(this, kOkPlace, kCancelPlace, [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
}

void FrmAlert::SetAlertCaptions() {
    setWindowTitle(LangText(2600));
    for (int i = 0; i < kAlertListCount; ++i) {
        Label1[i]->setText(LangText(2602 + i));
        PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
    }
    Frame1->setTitle(LangText(2612));
    Check1->setText(LangText(2613));
    for (int j = 0; j < kLoneWorkerListCount; ++j) {
        Label2[j]->setText(LangText(2614 + j));
        PlaceLabelLeftOf(Label2[j], Combo2[j], kLabelGap);
    }
    SetOkCancelCaptions(this);
}

void FrmAlert::FillAlertLists() {
    const DataState& d = Data();
    const AlertLists lists =
        BuildAlertLists(d.Radio.Settings.Alert, d.Radio.Settings.Dtmf, d.Radio.Settings.FiveTone, d.Channels,
                        d.Radio.ChannelCount);
    for (int i = 0; i < kAlertListCount; ++i) {
        // The ID code list is built for the type shown; list 7 stays empty.
        if (i == kIdCode || i == kAlarmGroup) continue;
        Combo1[i]->SetItems(lists.Lists[i]);
    }
    for (int j = 0; j < kLoneWorkerListCount; ++j) Combo2[j]->SetItems(lists.LoneWorker[j]);
}

void FrmAlert::ShowAlertData() {
    AlertLists lists;
    for (int i = 0; i < kAlertListCount; ++i) lists.Lists[i] = FromQt(Combo1[i]->Items());
    for (int j = 0; j < kLoneWorkerListCount; ++j) lists.LoneWorker[j] = FromQt(Combo2[j]->Items());
    const AlertView v = ShowAlert(copy_, lists);
    // In the order of the load: the type's click builds the ID code list and
    // selects the stored code.
    for (int i : {kAlarmType, kIdCodeType, kAlarmTime, kTxTime, kRxTime, kChannelSelect, kEmergencyChannel, kCycle})
        Combo1[i]->SetListIndex(v.Lists[i]);
    copy_.AutoDetect = static_cast<std::uint8_t>(v.AutoDetect);
    Check1->SetValue(v.AutoDetect);
    for (int j = 0; j < kLoneWorkerListCount; ++j) Combo2[j]->SetListIndex(v.LoneWorker[j]);
}

void FrmAlert::RebuildIdCodes() {
    const SettingsRecord& s = Data().Radio.Settings;
    const int type = Combo1[kIdCodeType]->ListIndex();
    const ListItems codes = IdCodeItems(type, s.Dtmf, s.FiveTone);
    Combo1[kIdCode]->SetItems(codes);
    // The index of the copy as loaded, also after the user switched the type.
    Combo1[kIdCode]->SetListIndex(IdCodeSelection(codes, type, copy_.IdCodeIndex));
}

void FrmAlert::Combo1_Click(int index) {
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
    const bool on = Check1->Value() == 1;
    for (ListBox* list : Combo2) list->setEnabled(on);
}

void FrmAlert::CommandOK_Click() {
    AlertLists lists;
    AlertView v;
    for (int i = 0; i < kAlertListCount; ++i) {
        lists.Lists[i] = FromQt(Combo1[i]->Items());
        v.Lists[i] = Combo1[i]->ListIndex();
    }
    for (int j = 0; j < kLoneWorkerListCount; ++j) {
        lists.LoneWorker[j] = FromQt(Combo2[j]->Items());
        v.LoneWorker[j] = Combo2[j]->ListIndex();
    }
    v.AutoDetect = Check1->Value();
    copy_ = StoreAlert(v, lists);
    Data().Radio.Settings.Alert = copy_;
    Unload(QDialog::Accepted);
}

void FrmAlert::CommandCancel_Click() { Unload(QDialog::Rejected); }

void OpenFrmAlert() { OpenModal<FrmAlert>(ModalParent()); }

}  // namespace k26
