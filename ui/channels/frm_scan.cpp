#include "ui/channels/frm_scan.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "core/data_state.h"
#include "core/lang_text.h"
#include "core/scan_lists.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/services.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"
#include "ui/common/labelled_lists.h"

namespace k26 {
namespace {

// Where each list sits (twips). Lists 3 and 5 stand beside the
// priority-channel lists and are never shown, nor are 11 and 12. The wide
// lists are wide enough for their longest items ("Selected + Talkback").
constexpr int kListHeight = 330;
constexpr int kWideList = 2250;
constexpr TwipsPlace kListPlaces[FrmScan::kListCount] = {
    {2280, 240, kWideList, kListHeight},  {2280, 720, kWideList, kListHeight},  {2280, 1200, 1080, kListHeight},
    {3480, 1200, 960, kListHeight},       {2280, 1680, 1080, kListHeight},      {3480, 1680, 960, kListHeight},
    {2280, 2160, kWideList, kListHeight}, {6720, 240, 960, kListHeight},        {6720, 720, 960, kListHeight},
    {6720, 1200, 960, kListHeight},  {6720, 1680, 960, kListHeight},  {6720, 2160, 960, kListHeight},
    {6720, 2640, 960, kListHeight},
};
constexpr int kLabelGap = 100;  // between a label's right edge and its list

bool IsHiddenList(int index) {
    return index == FrmScan::kPriorityGroup1 || index == FrmScan::kPriorityGroup2 ||
           index == FrmScan::kScanType || index == FrmScan::kWaitTime;
}

// A stored byte from a list: the selected index plus the list's offset;
// with nothing selected, the value of item 0.
std::uint8_t ValueOf(const ListBox* list, int offset) {
    const int index = list->ListIndex() < 0 ? 0 : list->ListIndex();
    return static_cast<std::uint8_t>(index + offset);
}

}  // namespace

FrmScan::FrmScan(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmScan::BuildControls() {
    setObjectName(QStringLiteral("FrmScan"));
    SetClientSizeTwips(7920, 3360);

    BuildLabelledLists(this, Label1, Combo1, kListPlaces, kListHeight, IsHiddenList, [this](int i) { Combo1_Click(i); });
    Check1 = new CheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    SetGeometryTwips(Check1, 4800, 2160, 2880, kListHeight);
    Combo2 = new ListBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    SetGeometryTwips(Combo2, 4800, 2640, 1200, kListHeight);
    Combo2->hide();

    const auto buttons = AddOkCancel(this, {2280, 2760, 1200, 400}, {4440, 2760, 1200, 400},
                                     [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
}

void FrmScan::Form_Load() {
    SetScanCaptions();
    FillScanLists();
    scan_ = Data().Radio.Settings.Scan;
    ShowScanSettings();
}

void FrmScan::SetScanCaptions() {
    setWindowTitle(LangText(2400));
    Label1[kScanMode]->setText(LangText(2402));
    Label1[kPriorityMode]->setText(LangText(2403));
    Label1[kPriorityChannel1]->setText(LangText(2404));
    Label1[kPriorityChannel2]->setText(LangText(2405));
    Label1[kRevert]->setText(LangText(2406));
    Label1[kLookBackA]->setText(LangText(2407));
    Label1[kLookBackB]->setText(LangText(2408));
    Label1[kRxResume]->setText(LangText(2409));
    Label1[kTxResume]->setText(LangText(2410));
    Label1[kScanType]->setText(LangText(2411));
    Label1[kWaitTime]->setText(LangText(2412));
    Check1->setText(LangText(2413));
    SetOkCancelCaptions(this);
    for (int i = 0; i < kListCount; ++i) {
        if (i == kPriorityGroup1 || i == kPriorityGroup2) continue;
        PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
    }
}

void FrmScan::FillScanLists() {
    Combo1[kScanMode]->SetItems(ScanModeItems());
    Combo1[kPriorityMode]->SetItems(PriorityModeItems());
    const DataState& d = Data();
    const QStringList channels = ToQt(PriorityChannelItems(d.Channels, d.Radio.ChannelCount));
    Combo1[kPriorityChannel1]->SetItems(channels);
    Combo1[kPriorityChannel2]->SetItems(channels);
    Combo2->SetItems(RevertMasterItems());
    const QStringList lookBack = ToQt(LookBackTimeItems());
    Combo1[kLookBackA]->SetItems(lookBack);
    Combo1[kLookBackB]->SetItems(lookBack);
    const QStringList resume = ToQt(ResumeDelayItems());
    Combo1[kRxResume]->SetItems(resume);
    Combo1[kTxResume]->SetItems(resume);
    Combo1[kScanType]->SetItems(ScanTypeItems());
    Combo1[kWaitTime]->SetItems(WaitTimeItems());
}

void FrmScan::ShowScanSettings() {
    Combo1[kScanMode]->SelectIndexOrFirst(scan_.ScanMode);
    // Rebuilds the revert list and puts the revert choice right for the mode.
    Combo1[kPriorityMode]->SelectIndexOrFirst(scan_.PriorityMode);
    // A channel that is not listed (0 is none) selects nothing.
    Combo1[kPriorityChannel1]->SetText(Qs(PriorityChannelText(scan_.PriorityChannel1)));
    Combo1[kPriorityChannel2]->SetText(Qs(PriorityChannelText(scan_.PriorityChannel2)));
    for (int i = kPriorityChannel1; i <= kPriorityGroup2; ++i) Combo1[i]->setEnabled(false);
    InitRevertList();
    // The revert choice, by its master index (step 2 made it one the list
    // offers).
    for (std::size_t i = 0; i < revertOffered_.size(); ++i) {
        if (revertOffered_[i] == scan_.RevertChannel) {
            Combo1[kRevert]->SetListIndex(static_cast<int>(i));
            break;
        }
    }
    Combo1[kLookBackA]->SelectIndexOrFirst(scan_.LookBackTimeA - kLookBackTimeOffset);
    Combo1[kLookBackB]->SelectIndexOrFirst(scan_.LookBackTimeB - kLookBackTimeOffset);
    Combo1[kRxResume]->SelectIndexOrFirst(scan_.RxResumeDelay - kResumeDelayOffset);
    Combo1[kTxResume]->SelectIndexOrFirst(scan_.TxResumeDelay - kResumeDelayOffset);
    Combo1[kScanType]->SelectIndexOrFirst(scan_.ScanType);
    Combo1[kWaitTime]->SelectIndexOrFirst(scan_.WaitTime - kWaitTimeOffset);
    if (scan_.ScanStartBeep > 1) scan_.ScanStartBeep = 0;
    Check1->SetValue(scan_.ScanStartBeep);
    UpdateScanControls();
    // The repairs above live in the copy only: OK stores them, Cancel and a
    // hidden load leave the data as it was.
}

void FrmScan::InitRevertList() {
    const int mode = Combo1[kPriorityMode]->ListIndex();
    revertOffered_ = RevertIndexesOffered(mode);
    Combo1[kRevert]->SetItems(RevertItemsOffered(FromQt(Combo2->Items()), mode));
    if (mode == 1 || mode == 3) {
        Combo1[kPriorityChannel1]->setEnabled(true);
        Combo1[kPriorityGroup1]->setEnabled(true);
    }
    if (mode == 2 || mode == 3) {
        Combo1[kPriorityChannel2]->setEnabled(true);
        Combo1[kPriorityGroup2]->setEnabled(true);
    }
}

void FrmScan::UpdateScanControls() {
    const int scanMode = Combo1[kScanMode]->ListIndex();
    if (scanMode == 0) {
        Combo1[kScanMode]->setEnabled(true);
        for (int i = 1; i < kListCount; ++i) Combo1[i]->setEnabled(false);
        Check1->setEnabled(false);
        return;
    }
    if (scanMode != 1) return;
    for (ListBox* list : Combo1) list->setEnabled(true);
    Check1->setEnabled(true);
    switch (Combo1[kPriorityMode]->ListIndex()) {
        case 0:
            for (int i = kPriorityChannel1; i <= kPriorityGroup2; ++i) Combo1[i]->setEnabled(false);
            break;
        case 1:
            Combo1[kPriorityChannel2]->setEnabled(false);
            Combo1[kPriorityGroup2]->setEnabled(false);
            break;
        case 2:
            Combo1[kPriorityChannel1]->setEnabled(false);
            Combo1[kPriorityGroup1]->setEnabled(false);
            break;
        default: break;
    }
}

void FrmScan::Combo1_Click(int index) {
    switch (index) {
        case kScanMode: UpdateScanControls(); break;
        case kPriorityMode:
            InitRevertList();
            UpdateScanControls();
            ReselectRevert();
            break;
        case kRevert: scan_.RevertChannel = static_cast<std::uint8_t>(RevertIndexOfSelection()); break;
        default: break;
    }
}

void FrmScan::ReselectRevert() {
    // The current choice (the first one when it is out of range) stays when
    // the new list offers it; otherwise the first entry is taken.
    const int current = scan_.RevertChannel < Combo2->ListCount() ? scan_.RevertChannel : 0;
    int position = 0;
    for (std::size_t i = 0; i < revertOffered_.size(); ++i) {
        if (revertOffered_[i] == current) {
            position = static_cast<int>(i);
            break;
        }
    }
    if (Combo1[kRevert]->ListCount() > 0) Combo1[kRevert]->SetListIndex(position);
    scan_.RevertChannel = static_cast<std::uint8_t>(RevertIndexOfSelection());
}

int FrmScan::RevertIndexOfSelection() const {
    const int position = Combo1[kRevert]->ListIndex();
    if (position < 0 || position >= static_cast<int>(revertOffered_.size())) return 0;
    return revertOffered_[static_cast<std::size_t>(position)];
}

void FrmScan::CommandOK_Click() {
    scan_.ScanMode = ValueOf(Combo1[kScanMode], 0);
    scan_.PriorityMode = ValueOf(Combo1[kPriorityMode], 0);
    scan_.PriorityChannel1 =
        static_cast<std::uint8_t>(PriorityChannelValue(Combo1[kPriorityChannel1]->Text().toStdString()));
    scan_.PriorityChannel2 =
        static_cast<std::uint8_t>(PriorityChannelValue(Combo1[kPriorityChannel2]->Text().toStdString()));
    scan_.RevertChannel = static_cast<std::uint8_t>(RevertIndexOfSelection());
    scan_.LookBackTimeA = ValueOf(Combo1[kLookBackA], kLookBackTimeOffset);
    scan_.LookBackTimeB = ValueOf(Combo1[kLookBackB], kLookBackTimeOffset);
    scan_.RxResumeDelay = ValueOf(Combo1[kRxResume], kResumeDelayOffset);
    scan_.TxResumeDelay = ValueOf(Combo1[kTxResume], kResumeDelayOffset);
    scan_.ScanType = ValueOf(Combo1[kScanType], 0);
    scan_.WaitTime = ValueOf(Combo1[kWaitTime], kWaitTimeOffset);
    scan_.ScanStartBeep = static_cast<std::uint8_t>(Check1->Value());
    // The priority groups have no control: they keep their loaded values.
    Data().Radio.Settings.Scan = scan_;
    Unload(QDialog::Accepted);
}

void FrmScan::CommandCancel_Click() { Unload(QDialog::Rejected); }

void OpenFrmScan() { OpenModal<FrmScan>(ModalParent()); }

}  // namespace k26
