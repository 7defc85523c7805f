#pragma once
// The print-selection dialog: the user ticks the report items, OK stores the
// ticks and prints the report; Select All, Clear All and the printer set-up.
// Every opening starts with no item ticked. After a completed job it closes
// itself; after a cancelled print dialog or a failed job it stays open with
// its ticks.
#include <array>

#include "platform/dialog.h"
#include "print/print_report.h"

class QPushButton;

namespace k26 {

class CheckBox;

class FrmPrintList : public Dialog {
    Q_OBJECT
public:
    // Builds and loads the dialog; does not show it.
    explicit FrmPrintList(QWidget* parent = nullptr);

    void CommandSelAll_Click();
    void CommandClrAll_Click();
    void CommandSet_Click();
    void Command1_Click();
    void Command2_Click();

    // --- Controls (designer names) ---
    // Items 1 and 2 are never shown; only Select All ticks them.
    std::array<CheckBox*, kPrintItemCount> Check1{};
    QPushButton* CommandSelAll = nullptr;
    QPushButton* CommandClrAll = nullptr;
    QPushButton* CommandSet = nullptr;
    QPushButton* Command1 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void SetTabOrder();
    void Form_Load();
    void ShowPrintListTexts();
    void SavePrintItems();
};

// Sets the captions of the children named "Command1" and "Command2" to the
// print texts OK and Cancel.
void SetPrintOkCancel(QWidget* form);

}  // namespace k26
