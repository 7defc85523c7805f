#pragma once
// The communication-book dialog: the 128 call IDs and names in a grid with
// an in-cell editor, import and export of book files, OK and Cancel.
//
// It edits its own copy of the book (taken at load); OK stores the copy into
// the data, Cancel and the close box drop it. An import or export works on
// the copy and the chosen file only: a file exported before Cancel stays
// written. A cell keeps its stored bytes unless its text was edited; an
// edited text is stored with the column's characters only (digits for a
// call ID; capitals, digits and the space for a name).
#include <QString>

#include "core/records/comm_book.h"
#include "platform/char_filter.h"
#include "platform/dialog.h"
#include "ui/common/field_text_box.h"

class QPushButton;

namespace k26 {

class FlexGrid;
class GridCellEditor;
class TextBox;

class FrmCommuBook : public Dialog {
    Q_OBJECT
public:
    explicit FrmCommuBook(QWidget* parent = nullptr);

    // RadioData.CommBook into the copy / the copy into RadioData.CommBook.
    void GetBookData();
    void SetBookData();
    // Grid rows 1 to 128 from the copy.
    void ShowBookData();
    // The copy from the book file Program().CommBookFileName names, or into
    // it; "file error." when that fails, and then nothing changed.
    bool FreLoadBookFile();
    bool FreSaveBookFile();

    void MSFlexGrid1_EnterCell();
    void MSFlexGrid1_Click();
    void CommandInput_Click();
    void CommandOutput_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

    // The dialog's copy of the book.
    const CommBook& CommBookFile() const { return book_; }
    // The cell the editor works on; 0 and 0 when none.
    int CurBookEditRow() const;
    int CurBookEditCol() const;

    // --- Controls (designer names) ---
    FlexGrid* MSFlexGrid1 = nullptr;
    TextBox* Text1 = nullptr;  // the in-cell editor
    QPushButton* CommandInput = nullptr;
    QPushButton* CommandOutput = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

private:
    void BuildControls();
    void Form_Load();
    void SetBookCaptions();
    void FormatBookGrid();
    // Stores the editor's text into that cell's field when it was edited.
    void SaveEditCell(int row, int col);
    void ShowCell(int row, int col);

    CommBook book_{};
    bool LoadDone = false;
    GridCellEditor* editor_ = nullptr;
    FieldTextBox cell_;  // the cell being edited, on the kit's text path
};

// What the editor of a column takes from the user (digits for a call ID;
// capitals, digits and the space for a name, small letters made capitals).
CharFilter BookCellFilter(int col);


}  // namespace k26
