#pragma once
// The scan settings dialog.
//
// It edits its own copy of the scan settings. Loading shows the stored values
// in the copy; the few repairs the load makes (a revert choice the priority
// mode does not offer becomes the first one, a scan-start beep other than 0
// or 1 becomes 0) live in the copy only, so OK stores them and Cancel (or a
// hidden load) leaves the data as it was; a valid stored value is never
// changed by opening it. OK stores every control into the copy and the copy
// into the data. Nothing is redrawn; no message is shown.
//
// Selecting an item from code runs the list's click handling exactly as a
// user's pick does; the order of the load's steps relies on that.
#include <array>
#include <vector>

#include "core/records/scan_settings.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"

class QLabel;
class QPushButton;

namespace k26 {

class CheckBox;
class ListBox;

class FrmScan : public Dialog {
    Q_OBJECT
public:
    // The list indexes, as the designer numbered them.
    enum : int {
        kScanMode = 0,
        kPriorityMode = 1,
        kPriorityChannel1 = 2,
        kPriorityGroup1 = 3,  // hidden, never filled
        kPriorityChannel2 = 4,
        kPriorityGroup2 = 5,  // hidden, never filled
        kRevert = 6,
        kLookBackA = 7,
        kLookBackB = 8,
        kRxResume = 9,
        kTxResume = 10,
        kScanType = 11,  // hidden
        kWaitTime = 12,  // hidden
        kListCount = 13,
    };

    // Builds and loads the dialog; does not show it.
    explicit FrmScan(QWidget* parent = nullptr);

    // Every control of the dialog, one row each (frm_scan_rows.cpp).
    static const ControlTable& Table();

    // Rebuilds the revert list for the selected priority mode and enables
    // the priority-channel lists that mode uses.
    void InitRevertList();
    // Enables and disables the controls by scan mode and priority mode.
    void UpdateScanControls();
    // The click handling of list `index`.
    void Combo1_Click(int index);
    void CommandOK_Click();
    void CommandCancel_Click();

    // The dialog's copy of the scan settings.
    const ScanSettings& Copy() const { return scan_; }

    // --- Controls (designer names) ---
    std::array<QLabel*, kListCount> Label1{};
    std::array<ListBox*, kListCount> Combo1{};
    CheckBox* Check1 = nullptr;  // scan-start beep
    ListBox* Combo2 = nullptr;   // the revert master list, never shown
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    void Form_Load();
    void ShowScanSettings();
    // After a priority-mode change: keeps the revert choice when the new
    // list offers it, else takes the first entry.
    void ReselectRevert();
    // The revert list's selection as a master index (0 when none).
    int RevertIndexOfSelection() const;

    ControlRows rows_{Table()};
    ScanSettings scan_{};
    // The master indexes the revert list offers, in its order.
    std::vector<int> revertOffered_;
};

}  // namespace k26
