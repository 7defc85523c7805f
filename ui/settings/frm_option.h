#pragma once
// The optional-functions dialog.
//
// It edits a copy of the option record. Selections made while loading store
// nothing; a user's pick stores the list index (the channel list its channel)
// into the copy at once, and OK takes the power-on message and password from
// their boxes, commits the copy whole and keeps the emergency function off
// the short-press keys when the emergency key option is 0. Cancel commits
// nothing. The main window's tree is rebuilt by the opener once the dialog
// has closed.
//
// A stored value that no item or tick stands for (from a radio read, say)
// selects nothing, or leaves its box unticked, and stays as it is unless the
// user changes that control. The power-on password is typed into a masked
// box.
#include <array>
#include <string>

#include "core/records/option_record.h"
#include "core/settings/option_lists.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"
#include "ui/common/field_text_box.h"

class QFrame;
class QLabel;
class QPushButton;

namespace k26 {

class CheckBox;
class ListBox;
class TextBox;

class FrmOption : public Dialog {
    Q_OBJECT
public:
    // Named lists (the designer's indexes); 19 to 23 are never filled.
    enum : int {
        kDisplayMode = 0,
        kWorkMode = 1,
        kPowerOnChannel = 2,
        kEmergencyKey = 14,
        kDisplaySub = 18,  // beside the display mode, shown with its item 1
        kListCount = 24,
    };
    enum : int { kCheckCount = 4 };

    // Builds and loads the dialog; does not show it.
    explicit FrmOption(QWidget* parent = nullptr);

    // Every control of the dialog, one row each (frm_option_rows.cpp).
    static const ControlTable& Table();
    // The controls as built from it.
    const ControlRows& Rows() const { return rows_; }

    // 1 shows the password label and box, any other value hides both.
    void EnablePassWord(int rValue);
    void Combo1_Click(int index);
    void Check1_Click(int index);
    void Check2_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

    // The dialog's copy of the option record.
    const OptionRecord& Copy() const { return copy_; }

    // --- Controls (designer names) ---
    std::array<QLabel*, kListCount> Label1{};
    std::array<ListBox*, kListCount> Combo1{};
    std::array<CheckBox*, kCheckCount> Check1{};
    std::array<TextBox*, kOptionMessageBoxes> Text1{};
    QLabel* Label2 = nullptr;  // power-on message
    CheckBox* Check2 = nullptr;  // power-on password on
    QLabel* Label3 = nullptr;  // password
    TextBox* Text2 = nullptr;  // password, masked
    QFrame* Frame1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    // The message boxes' and the password box's typing rules.
    void SetUpTextBoxes();
    void Form_Load();
    void ShowOptionData();

    ControlRows rows_{Table()};
    OptionRecord copy_{};
    bool loadDone_ = false;
    // The message boxes and the password box on the kit's text path.
    FieldTextBoxes message_;
    FieldTextBox password_;
};

// Shows the optional-functions dialog modally (Edit menu and tree node);
// after an OK the main window rebuilds its tree.
void OpenFrmOption();

}  // namespace k26
