#pragma once
// The DTMF settings dialog: the 16 code memories, the PTT-ID, kill and stun
// codes, the own ID and the DTMF options of the working data.
//
// The load fills every control from the data and changes nothing in it, so
// Cancel and a hidden load for printing leave the data as it was. OK
// refuses a kill code equal to the stun code (text 3001); otherwise it stores
// the controls at once and closes: the option lists and the side tone by the
// rows of the dialog's table, the own ID and the codes by the window-less
// rules of core/dtmf_twotone/dtmf_controls.h. Only OK puts values right that lie outside
// their field's range.
//
// Codes of the ANI shape (party code, separator, own ID) and the PTT-ID
// shape (separator, own ID) follow a change of the separator or of the own
// ID; the special-call builder (FrmDTMFSpecial) writes such a code into the
// code box that last had the focus.
#include <QString>
#include <array>

#include "core/dtmf_twotone/dtmf_codes.h"
#include "core/dtmf_twotone/dtmf_controls.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"
#include "ui/common/field_text_box.h"
#include "ui/dtmf_twotone/frm_dtmf_special.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace k26 {

class CheckBox;
class ListBox;
class TextBox;

class FrmDTMF : public Dialog, public DtmfSpecialCallOwner {
    Q_OBJECT
public:
    // The list indexes, as the designer numbered them. List 4 lies outside
    // the dialog and is never used: it is not built (Combo1[4] is null).
    enum : int {
        kMemoryList = 0,  // hidden, never read
        kAniOn = 1,
        kSendTime = 2,
        kPttIdMode = 3,  // hidden; its value passes through unchanged
        kUnusedList = 4,
        kSeparator = 5,
        kGroup = 6,
        kDecodeResponse = 7,
        kFirstDigitDelay = 8,
        kPreSendDelay = 9,
        kResetTime = 10,
        kPostSendDelay = 11,
        kPauseTime = 12,
        kListCount = 13,
    };
    // Label3(4) labels the own-ID box.
    static constexpr int kOwnIdLabel = 4;

    // Builds and loads the dialog; does not show it.
    explicit FrmDTMF(QWidget* parent = nullptr);

    // Every control of the dialog, one row each (frm_dtmf_rows.cpp).
    static const ControlTable& Table();
    // The controls as built from it.
    const ControlRows& Rows() const { return rows_; }

    // --- Events ---
    void Combo1_Click(int index);
    void Text2_GotFocus(int index);
    // Pads the own ID to three digits and carries a changed own ID into the
    // codes that hold the previous one. Runs when the focus leaves the box,
    // and before OK and Special use the own ID.
    void Text3_LostFocus();
    void CommandOK_Click();
    void CommandCancel_Click();
    void CommandSpecial_Click();

    // The code box (0 to 19) that last had the focus; 0 after the load.
    int CurDTMFEditID = 0;

    // --- What the special-call builder uses ---
    QWidget* BuilderParent() override { return this; }
    QString SeparatorShown() const override;
    QString OwnIdShown() const override;
    // Into the code box CurDTMFEditID when it is a code memory or a PTT-ID
    // box; the kill and stun boxes take no built code.
    void PutBuiltCode(const QString& code) override;

    // --- Controls (designer names) ---
    QGroupBox* Frame1 = nullptr;  // the code memories
    std::array<QLabel*, kDtmfCodeBoxCount> Label1{};
    std::array<TextBox*, kDtmfCodeBoxCount> Text2{};
    QLabel* Label2 = nullptr;  // input hint
    QPushButton* CommandSpecial = nullptr;
    std::array<QLabel*, kListCount> Label3{};  // Label3[4] labels Text3
    std::array<ListBox*, kListCount> Combo1{};
    TextBox* Text3 = nullptr;  // own ID
    CheckBox* Check1 = nullptr;  // side tone
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    // The code boxes' and the own-ID box's typing rules.
    void SetUpTextBoxes();
    void Form_Load();
    void ShowDtmfData();
    // The own-ID and code boxes as values, as OK would store them.
    DtmfControls Boxes() const;

    ControlRows rows_{Table()};
    // What the load showed in the boxes, for the store.
    DtmfControls shownAtLoad_;
    // The separator and own ID the codes were last brought in line with.
    QString separatorApplied_;
    QString ownIdApplied_;
    // The code boxes and the own ID on the kit's text path.
    std::array<FieldTextBox, kDtmfCodeBoxCount> codes_;
    FieldTextBox ownId_;
};

}  // namespace k26
