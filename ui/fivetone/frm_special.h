#pragma once
// The special-call builder of the 5-tone dialog: builds a data message, an
// ANI code or a PTT-ID code for a code-list entry (target 0, the entry and
// its grid row) or for the PTT-ID begin or end code box (targets 1 and 2).
// A successful OK writes the code and the chosen separator into the 5-tone
// dialog's edit copy and controls; a refused build and Cancel write nothing.
#include <array>

#include "platform/dialog.h"
#include "ui/common/control_rows.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace k26 {

class Frm5Tone;
class ListBox;
class TextBox;

class FrmSpecial : public Dialog {
    Q_OBJECT
public:
    FrmSpecial(Frm5Tone& owner, int target, QWidget* parent = nullptr);

    int Target() const { return target_; }

    // Every control but OK and Cancel, one row each (frm_special_rows.cpp).
    static const ControlTable& Table();

    void Combo1_Click(int index);
    void Text1_LostFocus(int index);
    void CommandOK_Click();
    void CommandCancel_Click();

    std::array<ListBox*, 2> Combo1{};  // code number, type
    std::array<QLabel*, 2> Label1{};
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;  // data message
    QGroupBox* Frame3 = nullptr;  // emergency call, never shown
    QGroupBox* Frame4 = nullptr;  // ANI
    std::array<TextBox*, 2> Text1{};  // called IDs
    std::array<QLabel*, 2> Label2{};
    TextBox* Text2 = nullptr;  // message
    QLabel* Label3 = nullptr;
    ListBox* Combo2 = nullptr;
    QLabel* Label4 = nullptr;
    ListBox* Combo3 = nullptr;  // separator
    QLabel* Label5 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    // The ID boxes' and the message box's typing rules.
    void SetUpTextBoxes();
    void Form_Load();
    void HideSpecialFrames();
    void FillSpecialLists();

    ControlRows rows_{Table()};
    Frm5Tone& owner_;
    int target_ = 0;
};

// Opens the builder for `target` over the 5-tone dialog, modally.
void OpenFrmSpecial(Frm5Tone& owner, int target);

}  // namespace k26
