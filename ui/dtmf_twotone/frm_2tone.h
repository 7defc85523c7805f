#pragma once
// The 2-tone settings dialog: the four tones A to D, the decode format and
// response, the tone times and the side tone, and the grid of the 32 2-tone
// codes with its in-cell editors.
//
// It works on the settings edit copy (Data().SettingsEditCopy), taken whole
// from the working settings when it loads; only OK copies it back, so
// Cancel, the close box and a hidden load for printing never change the
// working data. The load fills every control and shows nothing, asks
// nothing.
//
// A grid cell is edited in a box laid over it (Text1 for the tones, Text3
// for the name). The open cell is committed into the copy when another cell
// is entered, when the grid scrolls or is resized (the box is hidden then,
// so it never stands over the wrong cell) and on OK. A box whose text was
// not changed commits nothing, so merely stepping through the grid leaves
// every stored code as it was.
#include <QString>
#include <array>

#include "core/dtmf_twotone/two_tone_grid_rules.h"
#include "core/records/two_tone_settings.h"
#include "platform/dialog.h"
#include "ui/common/control_rows.h"
#include "ui/common/field_text_box.h"

class QLabel;
class QPushButton;
class QWidget;

namespace k26 {

class CheckBox;
class FlexGrid;
class GridCellEditor;
class ListBox;
class SSTab;
class TextBox;

class Frm2Tone : public Dialog {
    Q_OBJECT
public:
    // The time lists Combo1(0..4), as the designer numbered them.
    enum : int {
        kTime0 = 0,  // first tone time
        kTime1 = 1,  // second tone time
        kTime2 = 2,  // long tone time
        kTime3 = 3,  // tone gap
        kTime4 = 4,  // auto reset time
        kTimeListCount = 5,
    };
    // The decode lists Combo2(0..1).
    enum : int {
        kDecodeFormat = 0,
        kDecodeResponse = 1,
        kDecodeListCount = 2,
    };
    // The tabs of SSTab1.
    enum : int { kCodesTab = 0, kDecodeTab = 1 };
    static constexpr int kToneBoxCount = 4;
    // The report's lines of the row table: the decode tab's (the format and
    // the response, then the tones two to a line), then the codes tab's (the
    // times and the side tone, two to a line).
    enum : int { kPrintedDecodeFirst = 1, kPrintedDecodeLast = 3, kPrintedTimesFirst = 4, kPrintedTimesLast = 6 };

    // Builds and loads the dialog; does not show it.
    explicit Frm2Tone(QWidget* parent = nullptr);

    // Every control of the dialog but the grid and its editors, one row
    // each (frm_2tone_rows.cpp).
    static const ControlTable& Table();
    // The controls as built from it.
    const ControlRows& Rows() const { return rows_; }

    void CommandOK_Click();
    void CommandCancel_Click();
    void Combo2_Click(int index);
    void Text2_LostFocus(int index);

    // Grid events.
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_Scroll();
    void Text1_Enter();
    void Text3_Enter();

    // The cell whose editor is open; 0 and 0 while none is.
    int Cur2ToneRow() const { return OpenCell().Row; }
    int Cur2ToneCol() const { return OpenCell().Col; }
    bool LoadDone() const { return loadDone_; }

    // --- Controls (designer names) ---
    QWidget* Picture1 = nullptr;
    SSTab* SSTab1 = nullptr;
    std::array<QLabel*, kTimeListCount> Label1{};
    std::array<ListBox*, kTimeListCount> Combo1{};
    std::array<QLabel*, kDecodeListCount> Label2{};
    std::array<ListBox*, kDecodeListCount> Combo2{};
    std::array<QLabel*, kToneBoxCount> Label3{};
    std::array<TextBox*, kToneBoxCount> Text2{};
    CheckBox* Check1 = nullptr;
    FlexGrid* MSHFlexGrid1 = nullptr;
    TextBox* Text1 = nullptr;  // tone editor of the grid
    TextBox* Text3 = nullptr;  // name editor of the grid
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    // The code grid and its in-cell editors, on the codes tab's page.
    void BuildGrid(QWidget* page);
    void Form_Load();
    void Set2ToneCaptions();
    void Init2ToneGrid();
    void Show2ToneData();
    void Show2ToneRows();
    void EnableToneBoxes(int format);
    void Save2ToneData();
    // Commits the open editor into cell (row, col) and its entry.
    void Save2ToneCell(int row, int col);
    // Commits the open editor, which hides it.
    void CommitCellEditor();
    void OpenCellEditor(GridCell cell);
    GridCell OpenCell() const;

    TwoToneSettings& Edited();

    ControlRows rows_{Table()};

    // Text1 and Text3 over the grid: each commits its cell when the current
    // cell moves, the grid scrolls or is resized, and hides itself.
    GridCellEditor* toneEditor_ = nullptr;
    GridCellEditor* nameEditor_ = nullptr;
    bool loadDone_ = false;
    // The tone editor's text when it was opened (or last committed): a
    // commit of the same text changes nothing.
    QString editorStart_;
    // The name editor on the kit's text path.
    FieldTextBox name_;
};

}  // namespace k26
