#pragma once
// The special-call builder of the 5-tone dialog: builds a data message, an
// ANI code or a PTT-ID code for a code-list entry (target 0, the entry and
// its grid row) or for the PTT-ID begin or end code box (targets 1 and 2).
// A successful OK writes the code and the chosen separator into the 5-tone
// dialog's edit copy and controls; a refused build and Cancel write nothing.
//
// The builder knows that dialog only as the owner below, which the dialog
// implements; so the dialog includes the builder and not the reverse.
#include <QString>
#include <array>
#include <string>

#include "platform/dialog.h"
#include "ui/common/control_rows.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace k26 {

class ListBox;
class TextBox;

// What the builder uses of the 5-tone dialog that opens it.
class FiveToneSpecialCallOwner {
public:
    // The window the builder stands over.
    virtual QWidget* BuilderParent() = 0;
    // The code list's current row (entry k is row k; 0 is the head).
    virtual int CurrentCodeRow() const = 0;
    // The own ID as the Self ID box stores it (bytes of the field).
    virtual std::string SelfIdBytes() const = 0;
    // Shows a code built for entry k in row k: its display in the code
    // column, its kind in the kind column.
    virtual void ShowBuiltEntry(int row, const QString& display, const QString& kind) = 0;
    // Writes a built code into the PTT-ID begin (0) or end (1) code box.
    virtual void PutBuiltPttIdCode(int box, const QString& code) = 0;

protected:
    ~FiveToneSpecialCallOwner() = default;
};

class FrmSpecial : public Dialog {
    Q_OBJECT
public:
    FrmSpecial(FiveToneSpecialCallOwner& owner, int target, QWidget* parent = nullptr);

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
    FiveToneSpecialCallOwner& owner_;
    int target_ = 0;
};

// Opens the builder for `target` over its owner, modally.
void OpenFrmSpecial(FiveToneSpecialCallOwner& owner, int target);

}  // namespace k26
