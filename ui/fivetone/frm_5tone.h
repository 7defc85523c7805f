#pragma once
// The 5-tone settings dialog: the own ID and settings, the PTT-ID begin and
// end codes, the eight information codes and the 100-entry code list.
//
// It works on Data().SettingsEditCopy, taken from the working settings at
// load and copied back whole by an accepted OK. The one exception is the
// decode time, which every storing of the controls (OK, and an own ID
// accepted by its box) writes into the working data directly, so it stays
// even when the dialog is then cancelled.
//
// Selecting an item from code runs the list's click handling as a user's
// pick does; the show relies on the order of its selections (the stored tone
// lengths win over the defaults a selected standard applies; the
// description box ends with the PTT-ID end code's standard).
//
// A stored timing value, pause code or decode time that its list has no item
// for shows item 0, and OK stores item 0's value. Any other stored value
// that a list has no item for shows no selection and is kept while the user
// leaves that list alone. The code list's cells are edited by
// editors laid over the current cell; an editor is committed when another
// cell is entered, when the grid scrolls, and on OK.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/fivetone/five_tone_code_list.h"
#include "core/fivetone/five_tone_info_codes.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"
#include "ui/common/field_text_box.h"
#include "ui/fivetone/frm_special.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace k26 {

class CheckBox;
class FlexGrid;
class GridCellEditor;
class ListBox;
class TextBox;

class Frm5Tone : public Dialog, public FiveToneSpecialCallOwner {
    Q_OBJECT
public:
    // Combo1 and Label1 indexes, as the designer numbered them.
    enum : int {
        kSelfIdLabel = 0,  // Label1(0) is the label of Text2
        kStandard = 1,
        kDecodeResponse = 2,
        kToneLength = 3,
        kTime60081 = 4,
        kTime60307 = 5,
        kTime60308 = 6,
        kTime60309 = 7,
        kFirstDigitDelay = 8,
        kPauseTime = 9,
        kPauseCode = 10,
        kDecodeTime = 11,
        kFirstCodeDelay = 12,  // hidden
        kCombo1Count = 13,
    };
    // Grid columns.
    enum : int { kColNumber = 0, kColKind = 1, kColCode = 2, kColStandard = 3, kColToneLength = 4, kColName = 5 };
    static constexpr int kGridRows = 101;
    static constexpr int kGridCols = 6;
    // The report's lines of the row table: the settings and the
    // information-code heads, then (after the codes themselves) the PTT-ID
    // begin and end codes.
    enum : int { kPrintedSettingsLast = 7, kPrintedPttIdFirst = 8, kPrintedPttIdLast = 9 };

    // The decode responses (OPTION texts), items of the own settings' list
    // and of the information code's.
    inline static const std::vector<int> kResponseIds{60057, 60058, 60059};

    // Builds and loads the dialog; does not show it.
    explicit Frm5Tone(QWidget* parent = nullptr);
    ~Frm5Tone() override;

    // Every control but the in-grid editors, one row each
    // (frm_5tone_rows.cpp).
    static const ControlTable& Table();
    // The controls as built from it.
    const ControlRows& Rows() const { return rows_; }
    // The code list's columns: the head's text id and the width in twips.
    struct CodeListColumn {
        int Head;
        int Width;
    };
    static const std::array<CodeListColumn, kGridCols>& CodeListColumns();

    // --- Operations of the dialog ---
    void Show5ToneData();
    void Save5ToneData();
    bool IsInfoKillStunWakenOK();
    void Save5ToneCell(int row, int col);
    void Update5ToneSelfID();
    void SaveInfoCode(int id);
    void ShowInfoCode();
    void Show5ToneStandard(const QString& name);
    // The description box's text as built, lines ended by CR LF.
    const std::string& DescriptionText() const { return description_; }
    // The own ID as the Self ID box stores it (bytes of the field).
    std::string SelfIdBytes() const override { return selfId_.Bytes(); }

    // --- The special-call builder's owner (frm_5tone_special.cpp) ---
    QWidget* BuilderParent() override { return this; }
    int CurrentCodeRow() const override;
    void ShowBuiltEntry(int row, const QString& display, const QString& kind) override;
    void PutBuiltPttIdCode(int box, const QString& code) override;

    // --- Events ---
    void Combo1_Click(int index);
    void Combo2_Click();
    void Combo4_Click(int index);
    void Combo6_Click();
    void Combo7_Click(int index);
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_DblClick();
    void MSHFlexGrid1_Scroll();
    void Text2_LostFocus();
    void Text4_LostFocus(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

    // The grid row of entry k as the cells hold it.
    FiveToneRowTexts RowTexts(int row) const;
    void SetRowTexts(int row, const FiveToneRowTexts& texts);
    // The in-grid editor that is shown, nullptr for none.
    QWidget* OpenCellEditor() const;

    // Form state.
    int CurTone5Row = 0;
    int CurTone5Col = 0;
    int CurInfoCodeID = 0;

    // --- Controls (designer names) ---
    std::array<QLabel*, kCombo1Count> Label1{};
    std::array<ListBox*, kCombo1Count> Combo1{};  // Combo1[0] does not exist
    TextBox* Text2 = nullptr;                     // Self ID
    CheckBox* Check1 = nullptr;                   // side tone
    QGroupBox* Frame2 = nullptr;
    std::array<QGroupBox*, 2> Frame1{};           // PTT-ID begin and end code
    std::array<QLabel*, 2> Label2{};
    std::array<TextBox*, 2> Text4{};
    std::array<ListBox*, 2> Combo4{};
    std::array<ListBox*, 2> Combo5{};
    QPushButton* Command1 = nullptr;  // special call, code-list row
    QPushButton* Command2 = nullptr;  // special call, PTT-ID begin code
    QPushButton* Command3 = nullptr;  // special call, PTT-ID end code
    QPushButton* Command4 = nullptr;  // "&Edit", the user-defined standard; hidden
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QGroupBox* Frame3 = nullptr;  // the information code shown
    QLabel* Label3 = nullptr;
    ListBox* Combo6 = nullptr;
    std::array<QLabel*, 4> Label4{};
    std::array<ListBox*, 2> Combo7{};  // decode function, decode response
    TextBox* Text5 = nullptr;          // information code digits
    TextBox* Text7 = nullptr;          // information code name
    QPlainTextEdit* Text1 = nullptr;   // description of a standard
    FlexGrid* MSHFlexGrid1 = nullptr;
    TextBox* Text3 = nullptr;   // in-grid editor, code
    ListBox* Combo2 = nullptr;  // in-grid editor, standard
    ListBox* Combo3 = nullptr;  // in-grid editor, tone length
    TextBox* Text6 = nullptr;   // in-grid editor, name

private:
    void BuildControls();
    // The typing rules of the Self ID, PTT-ID and information-code boxes.
    void SetUpTextBoxes();
    void BuildGridEditors();
    void ConnectEvents();
    void Form_Load();
    void SetCaptions();
    void Fill5ToneLists();
    void Init5ToneGrid();
    // Widens the code column for the widest code, at the description box's
    // cost (frm_5tone_layout.cpp).
    void FitCodeColumn();
    // The pixels the description box needs to show its widest line whole,
    // over every standard it can describe.
    int DescriptionWidthNeeded() const;
    // The description of the standard `name`, lines ended by CR LF, and as
    // the box shows it.
    std::string DescriptionOf(const QString& name) const;
    static QString AsShown(const std::string& description);
    void ShowCodeList();
    void StoreCodeList();
    void ShowPttIdCode(int i, const FiveToneEntry& entry);
    void StorePttIdCode(int i, FiveToneEntry& entry);
    void StoreSideTone();
    void OpenCell();
    void CloseCellEditors();
    // Commits the open editor, which closes the open cell.
    void CommitOpenEditor();
    void MoveToNextRow();
    void Text3_Enter();
    void Text6_Enter();
    FiveToneSettings& Edit();  // the edit copy's 5-tone part
    const FiveToneSettings& Edit() const;

    ControlRows rows_{Table()};
    std::array<std::unique_ptr<GridCellEditor>, 4> editors_;  // Text3, Combo2, Combo3, Text6
    // The text boxes on the kit's text path.
    FieldTextBox selfId_;         // Text2
    FieldTextBox codeCell_;       // Text3
    FieldTextBox nameCell_;       // Text6
    std::array<FieldTextBox, 2> pttIdCode_;  // Text4
    FieldTextBox infoCode_;       // Text5
    FieldTextBox infoName_;       // Text7
    bool gridReady_ = false;
    std::string oldSelfId_;
    std::string description_;
    int sideToneLoaded_ = 0;
    bool sideToneClicked_ = false;
};

}  // namespace k26
