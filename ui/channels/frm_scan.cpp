#include "ui/channels/frm_scan.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "core/channels/scan_lists.h"
#include "core/state/data_state.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "ui/common/dialog_kit.h"

namespace k26 {

FrmScan::FrmScan(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmScan::BuildControls() {
    rows_.Build(this);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Combo1", Combo1);
    Check1 = rows_.Get<CheckBox>("Check1");
    Combo2 = rows_.Get<ListBox>("Combo2");
    rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
    const auto buttons = AddOkCancel(this, {2280, 2760, 1200, 400}, {4440, 2760, 1200, 400},
                                     [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    rows_.ChainTabs({CommandOK, CommandCancel});
}

void FrmScan::Form_Load() {
    rows_.Caption();
    rows_.Fill();
    scan_ = Data().Radio.Settings.Scan;
    ShowScanSettings();
}

void FrmScan::ShowScanSettings() {
    if (scan_.ScanStartBeep > 1) scan_.ScanStartBeep = 0;
    // The scan mode's click sets the enabling, the priority mode's rebuilds
    // the revert list and puts the revert choice right for the mode; the
    // lists show item 0 for a value they lack, the channel lists nothing.
    rows_.Load(scan_);
    for (int i = kPriorityChannel1; i <= kPriorityGroup2; ++i) Combo1[i]->setEnabled(false);
    InitRevertList();
    // The revert choice, by its master index (the priority mode's click made
    // it one the list offers).
    for (std::size_t i = 0; i < revertOffered_.size(); ++i) {
        if (revertOffered_[i] == scan_.RevertChannel) {
            Combo1[kRevert]->SetListIndex(static_cast<int>(i));
            break;
        }
    }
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
    // Every row with a field; the hidden lists are read like the visible
    // ones, and a list with nothing selected stores the value of item 0.
    rows_.Store(scan_);
    scan_.RevertChannel = static_cast<std::uint8_t>(RevertIndexOfSelection());
    // The priority groups have no control: they keep their loaded values.
    Data().Radio.Settings.Scan = scan_;
    Unload(QDialog::Accepted);
}

void FrmScan::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
