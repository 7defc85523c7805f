#pragma once
// The emergency-alarm and lone-worker dialog.
//
// It works on a copy of the 12 alarm bytes: the load shows them, OK rewrites
// every byte from the lists and commits the copy; Cancel commits nothing.
// The lone-worker controls stand in a frame that is never shown (beyond the
// right edge); they are still filled, stored on OK and printed.
// Selecting an item from code runs the list's click handling exactly as a
// user's pick does; the load relies on it for the enabling rules and the ID
// code list.
#include <array>

#include "core/settings/alert_lists.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace k26 {

class CheckBox;
class ListBox;

class FrmAlert : public Dialog {
    Q_OBJECT
public:
    // Builds and loads the dialog; does not show it.
    explicit FrmAlert(QWidget* parent = nullptr);

    // Every control of the dialog, one row each (frm_alert_rows.cpp).
    static const ControlTable& Table();
    const ControlRows& Rows() const { return rows_; }

    void Combo1_Click(int index);
    void Check1_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

    // The dialog's copy of the alarm bytes.
    const AlertSettings& Copy() const { return copy_; }

    // --- Controls (designer names) ---
    std::array<QLabel*, kAlertListCount> Label1{};
    std::array<ListBox*, kAlertListCount> Combo1{};
    QGroupBox* Frame1 = nullptr;  // lone worker, never shown
    CheckBox* Check1 = nullptr;
    std::array<QLabel*, kLoneWorkerListCount> Label2{};
    std::array<ListBox*, kLoneWorkerListCount> Combo2{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    void Form_Load();
    // The items every list holds now.
    AlertLists ListsShown() const;
    void ShowAlertData();
    // Refills the ID code list for the type shown and selects the loaded
    // index's item.
    void RebuildIdCodes();

    ControlRows rows_{Table()};
    AlertSettings copy_{};
};

}  // namespace k26
