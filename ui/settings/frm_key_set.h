#pragma once
// The programmable-keys dialog: one list of the 21 functions for each of the
// 15 key slots. No edit copy: OK writes every slot's list index into the
// key functions, Cancel writes nothing.
//
// While the committed emergency key option (Opt1716) is 0, a short-press
// slot never shows or takes the emergency function: its list falls back to
// function 0 on every selection, the load's included. A stored code above
// 20 shows function 0 as well; OK stores what the lists show.
#include <array>

#include "core/records/settings_records.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"

class QLabel;
class QPushButton;

namespace k26 {

class ListBox;

class FrmKeySet : public Dialog {
    Q_OBJECT
public:
    enum : int { kSlotCount = static_cast<int>(kKeyFunctionCount) };

    // Builds and loads the dialog; does not show it.
    explicit FrmKeySet(QWidget* parent = nullptr);

    // Every control of the dialog, one row each (frm_key_set_rows.cpp).
    static const ControlTable& Table();

    void Combo1_Click(int index);
    void CommandOK_Click();
    void CommandCancel_Click();

    // --- Controls (designer names) ---
    std::array<QLabel*, kSlotCount> Label1{};
    std::array<ListBox*, kSlotCount> Combo1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    void Form_Load();

    ControlRows rows_{Table()};
};

}  // namespace k26
