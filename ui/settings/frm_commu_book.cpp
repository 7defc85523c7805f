/*
 * Runs the communication-book dialog over a private copy of the book. Form_Load fills the copy
 * from the data and shows every cell. Entering or clicking a cell opens Text1 over it through the
 * GridCellEditor, with that column's character filter and length. The editor's commit callback
 * goes to SaveEditCell, which writes back only edited text and redraws the cell. Import and export
 * work on the copy and the remembered file name, and restore the name when they fail; OK commits
 * any open edit before storing the copy into the data.
 */
#include "ui/settings/frm_commu_book.h"

#include <QColor>
#include <QPushButton>
#include <string>

#include "core/data/book_file.h"
#include "core/settings/book_cells.h"
#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "core/texts/code_page.h"
#include "platform/flex_grid.h"
#include "platform/grid_cell_editor.h"
#include "platform/placement.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// The grid is as wide as its three columns and its scroll bar.
constexpr int kFormWidth = 4860;
constexpr int kFormHeight = 5760;
// Sizes in twips. The grid fills the left side, and the four buttons stand in a column to its
// right, starting at 3540, just past the grid's right edge at 3420.
constexpr TwipsPlace kGridPlace{120, 120, 3300, 5520};
constexpr TwipsPlace kInputPlace{3540, 120, 1200, 400};
constexpr TwipsPlace kOutputPlace{3540, 640, 1200, 400};
constexpr TwipsPlace kOkPlace{3540, 4720, 1200, 400};
constexpr TwipsPlace kCancelPlace{3540, 5240, 1200, 400};
// Widths of columns 0 to 2 in twips; they total 3000 of the grid's 3300, leaving 300 beside the
// columns.
constexpr int kColWidths[] = {500, 1000, 1500};
const QColor kHeadingColor(0, 0, 155);
const QColor kNumberColor(0, 0, 255);

// A cell's shown text is the bytes the book holds for that row and column, decoded as field text.
QString CellText(const CommBook& book, int row, int col) {
    return Qs(DecodeFieldText(BookCellBytes(book, row, col)));
}

}  // namespace

CharFilter BookCellFilter(int col) {
    // Every character the column's key rule passes, as it passes it; where it
    // passes one as another (a small letter as its capital), the filter
    // stores capitals.
    std::string taken;
    bool capitals = false;
    // Only printable ASCII from the space to the tilde is tried, so no code above 126 is ever
    // taken.
    for (int code = ' '; code <= '~'; ++code) {
        const BookKey key = BookEditorKey(col, code);
        if (key.What != BookKey::Pass) continue;
        taken.push_back(static_cast<char>(key.Code));
        capitals = capitals || key.Code != code;
    }
    const CharFilter filter = CharFilter::Chars(taken);
    return capitals ? filter.UpperCase() : filter;
}

// The controls must exist before Form_Load writes captions and cell texts into them.
FrmCommuBook::FrmCommuBook(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmCommuBook::BuildControls() {
    setObjectName(QStringLiteral("FrmCommuBook"));
    SetClientSizeTwips(kFormWidth, kFormHeight);

    MSFlexGrid1 = NewControl<FlexGrid>(this, QStringLiteral("MSFlexGrid1"), kGridPlace);
    MSFlexGrid1->SetRows(kBookGridRows);
    MSFlexGrid1->SetCols(3);
    MSFlexGrid1->SetFixedRows(1);
    MSFlexGrid1->SetFixedCols(1);
    Text1 = NewControl<TextBox>(this, QStringLiteral("Text1"));
    Text1->SetSelectAllOnFocus(true);  // Text1_GotFocus
    HookTextBox(Text1);
    // cell_ and the editor share Text1: cell_ keeps the shown bytes and whether they were edited,
    // while the editor reports each commit, with its row and column, to SaveEditCell.
    cell_.Attach(Text1);
    editor_ = new GridCellEditor(MSFlexGrid1, Text1);
    editor_->SetOnCommit([this](int row, int col) { SaveEditCell(row, col); });
    MSFlexGrid1->SetOnEnterCell([this] { MSFlexGrid1_EnterCell(); });
    MSFlexGrid1->SetOnClick([this] { MSFlexGrid1_Click(); });
    // Keys that open a cell editor take the same path as a click, which ends in
    // MSFlexGrid1_EnterCell.
    OpenCellEditorsByKeys(MSFlexGrid1, [this] { MSFlexGrid1_Click(); });

    CommandInput = NewControl<QPushButton>(this, QStringLiteral("CommandInput"), kInputPlace);
    CommandOutput = NewControl<QPushButton>(this, QStringLiteral("CommandOutput"), kOutputPlace);
    connect(CommandInput, &QPushButton::clicked, this, [this] { CommandInput_Click(); });
    connect(CommandOutput, &QPushButton::clicked, this, [this] { CommandOutput_Click(); });
    const OkCancelButtons ok =
        AddOkCancel(this, kOkPlace, kCancelPlace, [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = ok.OK;
    CommandCancel = ok.Cancel;
    DisableAutoDefault(this);
}

void FrmCommuBook::Form_Load() {
    // While LoadDone is false, cell-entry events raised by filling the grid open no editor.
    LoadDone = false;
    Text1->hide();
    SetBookCaptions();
    FormatBookGrid();
    GetBookData();
    ShowBookData();
    LoadDone = true;
}

void FrmCommuBook::SetBookCaptions() {
    setWindowTitle(LangText(1800));
    MSFlexGrid1->SetTextMatrix(0, kBookNumberCol, LangText(3007));
    // The call ID heading is the same in every language.
    MSFlexGrid1->SetTextMatrix(0, kBookCallIdCol, QStringLiteral("Call ID"));
    MSFlexGrid1->SetTextMatrix(0, kBookNameCol, LangText(1801));
    CommandInput->setText(LangText(1802));
    CommandOutput->setText(LangText(1803));
    SetOkCancelCaptions(this);
}

void FrmCommuBook::FormatBookGrid() {
    FlexGrid* g = MSFlexGrid1;
    for (int col = 0; col < 3; ++col) {
        g->SetColWidth(col, kColWidths[col]);
        g->SetColAlignment(col, Qt::AlignCenter);
        g->SetCellForeColor(0, col, kHeadingColor);
    }
    // Row 0 is the heading, so the number colour goes to rows 1 to kBookGridRows - 1 only.
    for (int row = 1; row < kBookGridRows; ++row) g->SetCellForeColor(row, kBookNumberCol, kNumberColor);
}

// Edits touch only book_ until SetBookData copies it back.
void FrmCommuBook::GetBookData() { book_ = Data().Radio.CommBook; }

void FrmCommuBook::SetBookData() { Data().Radio.CommBook = book_; }

void FrmCommuBook::ShowBookData() {
    for (int row = 1; row < kBookGridRows; ++row) {
        for (int col = 0; col < 3; ++col) ShowCell(row, col);
    }
}

void FrmCommuBook::ShowCell(int row, int col) { MSFlexGrid1->SetTextMatrix(row, col, CellText(book_, row, col)); }

// Row and column 0 together are the fixed corner cell, which is never an edit cell, so 0 and 0 can
// mean none.
int FrmCommuBook::CurBookEditRow() const { return editor_->IsEditing() ? editor_->EditRow() : 0; }
int FrmCommuBook::CurBookEditCol() const { return editor_->IsEditing() ? editor_->EditCol() : 0; }

void FrmCommuBook::MSFlexGrid1_EnterCell() {
    if (!LoadDone) return;
    const int row = MSFlexGrid1->Row();
    const int col = MSFlexGrid1->Col();
    // Entering the cell that is already open, as a click on it does, keeps the edit going instead
    // of committing and reopening it.
    if (editor_->IsEditing() && row == editor_->EditRow() && col == editor_->EditCol()) return;
    // Leaving the old cell committed its edit already.
    editor_->Commit();
    // Fixed cells, and any other cell IsBookEditCell refuses, leave the editor closed.
    if (!IsBookEditCell(row, col)) return;
    Text1->SetFilter(BookCellFilter(col));
    Text1->SetMaxLength(BookCellMaxLength(col));
    // The editor is loaded with the cell's stored bytes, capped at the column's length, before
    // Begin shows it.
    cell_.Show(BookCellBytes(book_, row, col), static_cast<std::size_t>(BookCellMaxLength(col)));
    editor_->Begin();
}

void FrmCommuBook::MSFlexGrid1_Click() { MSFlexGrid1_EnterCell(); }

void FrmCommuBook::SaveEditCell(int row, int col) {
    if (!IsBookEditCell(row, col)) return;
    // A cell whose text was not edited keeps its stored bytes; the filter
    // took what was typed already.
    if (!cell_.Edited()) return;
    // The cell is redrawn from the copy, so the grid shows the stored form of the text, not the
    // typed one.
    StoreBookCell(book_, row, col, cell_.Bytes());
    ShowCell(row, col);
}

bool FrmCommuBook::FreLoadBookFile() {
    if (!ImportBookFile(Program().CommBookFileName, book_)) return false;
    // The editor's text belongs to the book before the import: it must not
    // be stored over the imported value.
    editor_->Cancel();
    ShowBookData();
    return true;
}

bool FrmCommuBook::FreSaveBookFile() {
    // An open edit is saved first, so the file holds the text on screen.
    if (editor_->IsEditing()) {
        const int row = editor_->EditRow();
        const int col = editor_->EditCol();
        SaveEditCell(row, col);
        // The cell stays open on what it stores now.
        cell_.Show(BookCellBytes(book_, row, col), static_cast<std::size_t>(BookCellMaxLength(col)));
    }
    return ExportBookFile(Program().CommBookFileName, book_);
}

void FrmCommuBook::CommandInput_Click() {
    // An import proposes no file name.
    const std::optional<QString> chosen = FileDialogs().OpenFile(FileDialogRequest{});
    if (!chosen) return;
    // The name stays the last one chosen, for the next export's proposal,
    // only when the import worked.
    const std::string previous = Program().CommBookFileName;
    Program().CommBookFileName = chosen->toStdString();
    if (!FreLoadBookFile()) Program().CommBookFileName = previous;
}

void FrmCommuBook::CommandOutput_Click() {
    FileDialogRequest request;
    // The export proposes the last name chosen.
    request.FileName = Qs(Program().CommBookFileName);
    const std::optional<QString> chosen = FileDialogs().SaveFile(request);
    if (!chosen) return;
    // As with import, a failed export restores the earlier name.
    const std::string previous = Program().CommBookFileName;
    Program().CommBookFileName = chosen->toStdString();
    if (!FreSaveBookFile()) Program().CommBookFileName = previous;
}

void FrmCommuBook::CommandOK_Click() {
    // Commit sends an open cell through SaveEditCell, so text still being typed reaches the copy
    // before it is stored.
    editor_->Commit();
    SetBookData();
    Unload(QDialog::Accepted);
}

// The copy is never stored, so the data stays as it was.
void FrmCommuBook::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
