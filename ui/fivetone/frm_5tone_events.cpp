// What happens while the 5-tone settings dialog is open: the code list's
// in-grid editors, the standard lists, the information codes, the own ID,
// the PTT-ID boxes and the buttons.
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/fivetone/five_tone_lists.h"
#include "core/fivetone/five_tone_special.h"
#include "core/fivetone/five_tone_standards.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/focus_rules.h"
#include "platform/grid_cell_editor.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "ui/common/form_language.h"
#include "ui/fivetone/frm_5tone.h"
#include "ui/fivetone/frm_5tone_def_ts.h"
#include "ui/fivetone/frm_special.h"

namespace k26 {
namespace {

// Indexes into editors_, in the order that BuildGridEditors creates them: the code box, the
// standard list, the tone-length list and the name box. OpenCell starts the editor for the entered
// column through these slots.
enum EditorSlot { kCodeEditor = 0, kStandardEditor = 1, kToneLengthEditor = 2, kNameEditor = 3 };


}  // namespace

// The constructor calls this between BuildControls and Form_Load. BuildControls creates every
// widget bound here, and Form_Load then fills those widgets.
void Frm5Tone::ConnectEvents() {
    // The byte-level helpers take their boxes here. The show and store code then reads and writes
    // codes and names through these helpers, not through the widgets.
    selfId_.Attach(Text2);
    codeCell_.Attach(Text3);
    nameCell_.Attach(Text6);
    for (int i = 0; i < 2; ++i) pttIdCode_[static_cast<std::size_t>(i)].Attach(Text4[i]);
    infoCode_.Attach(Text5);
    infoName_.Attach(Text7);
    // Row-table controls are reached by name. The lambda receives the control's index in its
    // array, and the Combo1 and Combo4 handlers use that index to tell the lists apart.
    rows_.OnClick("Combo1", [this](int i) { Combo1_Click(i); });
    rows_.OnClick("Combo4", [this](int i) { Combo4_Click(i); });
    rows_.OnClick("Combo6", [this](int) { Combo6_Click(); });
    rows_.OnClick("Combo7", [this](int i) { Combo7_Click(i); });
    Combo2->SetOnClick([this] { Combo2_Click(); });
    for (int i = 0; i < 2; ++i) Text4[i]->SetOnLostFocus([this, i] { Text4_LostFocus(i); });
    Text2->SetOnLostFocus([this] { Text2_LostFocus(); });
    // This only records the click. StoreSideTone keeps a loaded value the box cannot show until
    // this flag is set.
    connect(Check1, &QCheckBox::clicked, this, [this] { sideToneClicked_ = true; });

    FlexGrid* g = MSHFlexGrid1;
    g->SetOnEnterCell([this] { MSHFlexGrid1_EnterCell(); });
    g->SetOnClick([this] { MSHFlexGrid1_Click(); });
    g->SetOnDblClick([this] { MSHFlexGrid1_DblClick(); });
    g->SetOnScroll([this] { MSHFlexGrid1_Scroll(); });
    // Keys that open an editor take the same path as a click, so they do nothing until the grid is
    // ready.
    OpenCellEditorsByKeys(g, [this] { MSHFlexGrid1_Click(); });

    Text3->SetOnEnter([this] { Text3_Enter(); });
    Text6->SetOnEnter([this] { Text6_Enter(); });
    // Enter in the standard list moves to the next column, where EnterCell commits the list and
    // opens that column's editor.
    SetEnterHandler(Combo2, [this] { MSHFlexGrid1->SetCol(MSHFlexGrid1->Col() + 1); });
    // Enter in the tone-length list returns to the code column of the next row.
    SetEnterHandler(Combo3, [this] {
        MSHFlexGrid1->SetCol(kColCode);
        MoveToNextRow();
    });

    rows_.OnClick("Command1", [this](int) { Command1_Click(); });
    rows_.OnClick("Command2", [this](int) { Command2_Click(); });
    rows_.OnClick("Command3", [this](int) { Command3_Click(); });
    rows_.OnClick("Command4", [this](int) { Command4_Click(); });
}

// --- Standards and pause code ---

void Frm5Tone::Combo1_Click(int index) {
    // Picking a standard shows its description and resets the tone-length list to that standard's
    // default, which the user may then change.
    if (index == kStandard) {
        const QString name = Combo1[kStandard]->Text();
        Show5ToneStandard(name);
        Combo1[kToneLength]->SetListIndex(
            FiveToneListIndex(FiveToneList::ToneLength, FiveToneDefaultToneLength(name.toStdString())));
    } else if (index == kPauseCode) {
        // The pause time can be picked only while the pause code is not item 0. Show5ToneData
        // applies the same rule on load.
        Combo1[kPauseTime]->setEnabled(Combo1[kPauseCode]->ListIndex() != 0);
    }
}

void Frm5Tone::Combo4_Click(int index) {
    // index 0 is the PTT-ID begin frame and 1 the end frame, so a pick resets only the tone length
    // in its own frame.
    const QString name = Combo4[index]->Text();
    Combo5[index]->SetListIndex(
        FiveToneListIndex(FiveToneList::ToneLength, FiveToneDefaultToneLength(name.toStdString())));
    Show5ToneStandard(name);
}

void Frm5Tone::Combo2_Click() {
    // Row 0 holds the heads, and a CurTone5Row of 0 means no open cell. A pick without an open row
    // therefore changes nothing.
    if (CurTone5Row < 1) return;
    const QString name = Combo2->Text();
    Show5ToneStandard(name);
    const int tone = FiveToneDefaultToneLength(name.toStdString());
    // The length goes straight into both the edit copy and the grid, so the row follows the new
    // standard before the list editor commits.
    Edit().Entries[CurTone5Row].ToneLength = static_cast<std::uint8_t>(tone);
    MSHFlexGrid1->SetTextMatrix(CurTone5Row, kColToneLength, QString::number(tone));
}

// --- The code list ---

QWidget* Frm5Tone::OpenCellEditor() const {
    // Returns the first of the four editor widgets that is not hidden, or null when none is shown.
    for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3),
                       static_cast<QWidget*>(Text6)})
        if (!w->isHidden()) return w;
    return nullptr;
}

void Frm5Tone::CloseCellEditors() {
    for (auto& e : editors_) e->Cancel();
}

void Frm5Tone::CommitOpenEditor() {
    // Each editor's Commit reaches Save5ToneCell through the OnCommit handler with its own row and
    // column, and that handler then clears the current cell.
    for (auto& e : editors_) e->Commit();
}

void Frm5Tone::Save5ToneCell(int row, int col) {
    // Only editable cells are stored: the heads row and the columns before the code column are
    // refused.
    if (row < 1 || row >= kGridRows || col < kColCode || col >= kGridCols) return;
    // This is a snapshot of all four editors. SaveFiveToneCell uses the one matching col and also
    // receives the own ID.
    FiveToneCellEditors editors;
    editors.CodeText = codeCell_.Bytes();
    editors.StandardIndex = Combo2->ListIndex();
    editors.StandardText = Combo2->Text().toStdString();
    editors.ToneLengthIndex = Combo3->ListIndex();
    editors.ToneLengthText = Combo3->Text().toStdString();
    editors.NameBytes = nameCell_.Bytes();
    FiveToneRowTexts cells = RowTexts(row);
    SaveFiveToneCell(Edit().Entries[row], cells, col, editors, SelfIdBytes());
    // The row is rewritten from what the save made of it, so the grid shows what the entry now
    // holds.
    SetRowTexts(row, cells);
}

void Frm5Tone::MSHFlexGrid1_EnterCell() {
    // This does nothing while Form_Load fills the grid, so filling cells opens no editor.
    if (!gridReady_) return;
    const FlexGrid* g = MSHFlexGrid1;
    const int row = g->Row();
    const int col = g->Col();
    // Re-entering the open cell neither commits nor reopens its editor.
    if (row == CurTone5Row && col == CurTone5Col) return;
    // A non-empty kind text marks a special or PTT-ID row.
    const bool special = !g->TextMatrix(row, kColKind).isEmpty();
    // A special code is rebuilt or reset, never typed over.
    if (col == kColCode && special) return;
    // (Moving the current cell has committed the open editor already.)
    CommitOpenEditor();
    // Standard, tone length and name only once the row has a code; a PTT-ID
    // row has none to show and is accepted.
    if (col >= kColStandard && g->TextMatrix(row, kColCode).isEmpty() &&
        g->TextMatrix(row, kColKind) != QLatin1String("PTTID"))
        return;
    // Example: moving from a newly typed code to the standard column in row 5 commits the code
    // box. The code cell is then non-empty, so the standard list opens on row 5.
    OpenCell();
}

void Frm5Tone::OpenCell() {
    FlexGrid* g = MSHFlexGrid1;
    // The cell is recorded before its editor starts, which lets EnterCell recognise a re-entry.
    CurTone5Row = g->Row();
    CurTone5Col = g->Col();
    const QString text = g->TextMatrix(CurTone5Row, CurTone5Col);
    switch (CurTone5Col) {
        case kColCode: {
            // An ordinary code shows its stored form (special rows open no
            // editor here).
            const FiveToneEntry& e = Edit().Entries[CurTone5Row];
            // An empty cell opens an empty box. The second argument is the size of the entry's
            // code field.
            codeCell_.Show(text.isEmpty() ? std::string() : FiveToneCodeShown(e.Code, e.Length), e.Code.size());
            editors_[kCodeEditor]->Begin();
            Text3->selectAll();
            break;
        }
        case kColStandard:
            // A pick: the row takes the standard's default tone length.
            Combo2->SetListIndex(text.isEmpty() ? 0 : std::max(0, Combo2->FindExact(text)));
            editors_[kStandardEditor]->Begin();
            break;
        case kColToneLength:
            // A stored length the list lacks shows no selection and is kept.
            Combo3->SetListIndex(text.isEmpty() ? 0 : Combo3->FindExact(text));
            editors_[kToneLengthEditor]->Begin();
            break;
        case kColName:
            // The name comes from the entry's stored bytes, not from the grid text.
            nameCell_.Show(Edit().Entries[CurTone5Row].Name);
            editors_[kNameEditor]->Begin();
            Text6->selectAll();
            break;
        default: break;
    }
}

void Frm5Tone::MSHFlexGrid1_Click() {
    if (gridReady_) MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_DblClick() {
    FlexGrid* g = MSHFlexGrid1;
    const int row = g->Row();
    // Only a double click on the code cell of a row with a kind asks for a reset.
    if (row < 1 || g->Col() != kColCode || g->TextMatrix(row, kColKind).isEmpty()) return;
    if (MsgBox(QStringLiteral("Reset Special Call of this channel,OK or Not?"), MsgButtons::OkCancel) != MsgResult::Ok)
        return;
    // The reset clears the code and the kind, so the following EnterCell opens the now-ordinary
    // code cell for typing.
    FiveToneEntry& e = Edit().Entries[row];
    e.Length = 0;
    SetFixedText(e.Code, "");
    g->SetTextMatrix(row, kColKind, QString());
    g->SetTextMatrix(row, kColCode, QString());
    MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_Scroll() {
    // The cell editor has committed and hidden the open editor; no open cell.
    CommitOpenEditor();
    // Zero marks no open cell, so the next entry into any cell, even the same one, opens its
    // editor.
    CurTone5Row = 0;
    CurTone5Col = 0;
}

void Frm5Tone::MoveToNextRow() {
    const int row = MSHFlexGrid1->Row();
    // From the last row the cursor wraps to row 1, the first row below the heads.
    MSHFlexGrid1->SetRow(row >= kGridRows - 1 ? 1 : row + 1);
}

void Frm5Tone::Text3_Enter() {
    // A typed code moves on to the next column. An empty code skips the row, since EnterCell would
    // refuse its other cells anyway.
    if (!Text3->Text().isEmpty()) {
        MSHFlexGrid1->SetCol(MSHFlexGrid1->Col() + 1);
    } else {
        MoveToNextRow();
    }
}

void Frm5Tone::Text6_Enter() {
    MoveToNextRow();
    // The kind column is one of the grid's fixed columns.
    MSHFlexGrid1->SetCol(kColKind);
}

// --- Information codes ---

void Frm5Tone::Combo6_Click() {
    // The code shown so far is stored before the pick replaces it; CurInfoCodeID 0 means none is
    // shown yet. IDs are 1-based, while the list index is 0-based.
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    CurInfoCodeID = Combo6->ListIndex() + 1;
    Frame3->setTitle(LangText(3005) + Combo6->Text());
    ShowInfoCode();
}

void Frm5Tone::SaveInfoCode(int id) {
    // InfoCodes is addressed from 1 to kFiveToneInfoCodeCount. An ID outside that range stores
    // nothing.
    if (id < 1 || id > static_cast<int>(kFiveToneInfoCodeCount)) return;
    InfoCodeControls c;
    c.Function = Combo7[0]->ListIndex();
    c.Response = Combo7[1]->ListIndex();
    c.Code = infoCode_.Bytes();
    c.Name = infoName_.Bytes();
    StoreInfoCode(Edit().InfoCodes[id], c);
}

void Frm5Tone::ShowInfoCode() {
    const int j = Combo6->ListIndex() + 1;
    if (j < 1 || j > static_cast<int>(kFiveToneInfoCodeCount)) return;
    const InfoCodeControls c = ShowInfoCodeControls(Edit().InfoCodes[j]);
    Combo7[0]->SetListIndex(c.Function);
    // The stored response, also where the function's rule chose another.
    Combo7[1]->SetListIndex(c.Response);
    infoCode_.Show(c.Code, sizeof(FiveToneCode::Code));
    infoName_.Show(c.Name, sizeof(FiveToneCode::Name));
}

void Frm5Tone::Combo7_Click(int index) {
    // Only the function list, index 0, limits the response list.
    if (index != 0) return;
    const InfoFunctionRule rule = InfoFunctionRuleOf(Combo7[0]->ListIndex());
    const int response = Combo7[1]->ListIndex();
    Combo7[1]->SetItems(ToQt(OptionTexts(kResponseIds)).mid(0, rule.ResponseCount));
    // Example: with response 2 picked and a rule that allows 2 responses, 2 is not below 2. The
    // result is -1, which shows no selection unless the rule selects a response.
    const int keep = response < rule.ResponseCount ? response : -1;
    Combo7[1]->SetListIndex(rule.SelectResponse >= 0 ? rule.SelectResponse : keep);
    Combo7[1]->setEnabled(rule.ResponseEnabled);
    Text7->setEnabled(rule.NameEnabled);
    if (rule.NameEmptied) Text7->SetText(QString());
}

// --- Own ID, PTT-ID boxes and buttons ---

void Frm5Tone::Text2_LostFocus() {
    // The own ID must be exactly five characters long.
    if (Text2->Text().size() != 5) {
        // Leaving for Cancel is no reason to insist on an ID.
        if (QApplication::focusWidget() == CommandCancel) return;
        MsgBoxUtf8(GetMsgText("900C"));
        Text2->setFocus();
        return;
    }
    FiveToneSettings& f = Edit();
    // The old ID is kept before the new one is stored, so Update5ToneSelfID can rewrite the codes
    // made with it.
    oldSelfId_ = TrimAtNull(f.SelfId);
    StoreFixedTextKeeping(f.SelfId, SelfIdBytes());
    // The show below rebuilds every row: no editor stays open over one.
    CommitOpenEditor();
    // The order matters: the grid and boxes are saved into the edit copy, the ID is rewritten in
    // the stored codes, and everything is then shown again from the edit copy.
    Save5ToneData();
    Update5ToneSelfID();
    Show5ToneData();
}

void Frm5Tone::Update5ToneSelfID() {
    FiveToneSettings& f = Edit();
    const std::string now = SelfIdBytes();
    // Every entry and both PTT-ID codes have the old ID replaced with the new one.
    for (FiveToneEntry& e : f.Entries) RewriteFiveToneSelfId(e, oldSelfId_, now);
    RewriteFiveToneSelfId(f.PttIdBot, oldSelfId_, now);
    RewriteFiveToneSelfId(f.PttIdEot, oldSelfId_, now);
}

void Frm5Tone::Text4_LostFocus(int index) {
    const std::string code = pttIdCode_[static_cast<std::size_t>(index)].Bytes();
    // The box is rewritten with the form that OK would store, and only when that form differs from
    // the typed text.
    const std::string stored = StoredFiveToneCode(code, SelfIdBytes());
    if (stored != code) pttIdCode_[static_cast<std::size_t>(index)].SetBytes(stored);
}

void Frm5Tone::Command1_Click() {
    // The builder fills the entry: no open editor may write over it later.
    CommitOpenEditor();
    OpenFrmSpecial(*this, kSpecialTargetEntry);
}

// The PTT-ID codes live in their frames, not in the grid, so no grid editor is committed before
// the builder opens.
void Frm5Tone::Command2_Click() { OpenFrmSpecial(*this, kSpecialTargetPttBegin); }

void Frm5Tone::Command3_Click() { OpenFrmSpecial(*this, kSpecialTargetPttEnd); }

void Frm5Tone::Command4_Click() {
    OpenModal<Frm5ToneDefTS>(this);
    // The description is shown again for the current standard, since it reads the user tone table
    // that the dialog edits.
    Show5ToneStandard(Combo1[kStandard]->Text());
}

}  // namespace k26
