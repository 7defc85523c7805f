// Loading the 5-tone settings dialog, showing and storing its data, OK and
// Cancel.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/channels/channel_table.h"
#include "core/texts/code_page.h"
#include "core/state/data_state.h"
#include "core/texts/fixed_text.h"
#include "core/fivetone/five_tone_lists.h"
#include "core/fivetone/five_tone_standards.h"
#include "core/texts/lang_text.h"
#include "core/helpers/number_helpers.h"
#include "platform/check_box.h"
#include "platform/flex_grid.h"
#include "platform/grid_cell_editor.h"
#include "platform/list_box.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/form_language.h"
#include "ui/fivetone/frm_5tone.h"

namespace k26 {
namespace {

template <typename T>
T Narrow(int v) {
    return static_cast<T>(v);
}

}  // namespace

Frm5Tone::Frm5Tone(QWidget* parent) : Dialog(parent) {
    BuildControls();
    ConnectEvents();
    Form_Load();
}

Frm5Tone::~Frm5Tone() {
    for (QWidget* box : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4[0]),
                         static_cast<QWidget*>(Text4[1])})
        UnhookTextBox(box);
}

FiveToneSettings& Frm5Tone::Edit() { return Data().SettingsEditCopy.FiveTone; }
const FiveToneSettings& Frm5Tone::Edit() const { return Data().SettingsEditCopy.FiveTone; }

void Frm5Tone::Form_Load() {
    for (QWidget* box : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4[0]),
                         static_cast<QWidget*>(Text4[1])})
        HookTextBox(box);
    gridReady_ = false;
    CurTone5Row = 0;
    CurTone5Col = 0;
    CurInfoCodeID = 0;
    CloseCellEditors();
    rows_.Caption();
    SetCaptions();
    rows_.Fill();
    Fill5ToneLists();
    Init5ToneGrid();
    Data().SettingsEditCopy = Data().Radio.Settings;
    // Once the edit copy holds the user-defined tones that the description
    // box, which gives the code column its room, may show.
    FitCodeColumn();
    Show5ToneData();
    gridReady_ = true;
}

// What the row table does not caption: OK and Cancel with this dialog's own
// texts, and the code list's heads.
void Frm5Tone::SetCaptions() {
    CommandOK->setText(OptionText(60024));
    CommandCancel->setText(OptionText(60025));
    for (int c = 0; c < kGridCols; ++c) MSHFlexGrid1->SetTextMatrix(0, c, OptionText(CodeListColumns()[c].Head));
}

// The in-grid editors' lists.
void Frm5Tone::Fill5ToneLists() {
    Combo2->SetItems(FiveToneStandardNames());
    Combo3->SetItems(FiveToneListItems(FiveToneList::ToneLength));
}

void Frm5Tone::Init5ToneGrid() {
    FlexGrid* g = MSHFlexGrid1;
    g->SetRowHeight(0, 500);
    for (int c = 0; c < kGridCols; ++c) {
        g->SetColWidth(c, CodeListColumns()[c].Width);
        g->SetColAlignment(c, Qt::AlignCenter);
        g->SetCellForeColor(0, c, QColor(0, 0, 155));
    }
    // A code longer than its column reads from its first digit, ends in
    // "…" and shows whole as a tool tip; the column's head stays centred.
    g->SetColAlignment(kColCode, Qt::AlignLeft | Qt::AlignVCenter);
    g->SetCellAlignment(0, kColCode, Qt::AlignCenter);
    g->SetColTipsCutText(kColCode, true);
    g->SetColElidesCutText(kColCode, true);
    for (int r = 1; r < kGridRows; ++r) {
        g->SetTextMatrix(r, kColNumber, QString::number(r - 1));
        g->SetCellForeColor(r, kColNumber, QColor(0, 0, 255));
    }
}

void Frm5Tone::Show5ToneData() {
    FiveToneSettings& f = Edit();
    selfId_.Show(f.SelfId);
    // The show's corrections in the edit copy, before the lists show them.
    f.ToneLength = Narrow<std::uint8_t>(CorrectedToneLength(f.ToneLength));
    f.Time60309 = Narrow<std::uint8_t>(CorrectedTime60309(f.Time60309));
    for (FiveToneEntry* e : {&f.PttIdBot, &f.PttIdEot}) {
        if (e->Length > 40) e->Length = 0;
        if (e->Standard > 15) e->Standard = 0;
    }
    // Every list in table order: a standard's default tone length is shown
    // first, its stored one then wins; the description box ends with the
    // PTT-ID end code's standard.
    rows_.Load(f);
    Combo1[kPauseTime]->setEnabled(Combo1[kPauseCode]->ListIndex() != 0);
    sideToneLoaded_ = f.SideTone;
    sideToneClicked_ = false;
    Check1->setTristate(f.SideTone == 2);
    Check1->SetValue(f.SideTone);
    if (f.SideTone == 2) {
        Check1->setTristate(true);
        Check1->setCheckState(Qt::PartiallyChecked);
    }
    Combo6->SetListIndex(0);
    ShowCodeList();
    ShowPttIdCode(0, f.PttIdBot);
    ShowPttIdCode(1, f.PttIdEot);
}

void Frm5Tone::ShowCodeList() {
    FiveToneSettings& f = Edit();
    const FiveToneRowLabels labels{GetOptionText(60073), GetOptionText(60084)};
    const std::string own = SelfIdBytes();
    for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) SetRowTexts(k, ShowFiveToneEntry(f.Entries[k], own, labels));
}

void Frm5Tone::ShowPttIdCode(int i, const FiveToneEntry& e) {
    pttIdCode_[static_cast<std::size_t>(i)].Show(FiveToneCodeShown(e.Code, e.Length), e.Code.size());
}

void Frm5Tone::Save5ToneData() {
    FiveToneSettings& f = Edit();
    const std::string own = SelfIdBytes();
    StoreFixedTextKeeping(f.SelfId, own);
    // Its number of characters, not of bytes.
    f.SelfIdLength = Narrow<std::uint8_t>(static_cast<int>(CodePageCharacters(own, UiCodePage()).size()));
    // Every list, the decode time into the working data.
    rows_.Store(f);
    StoreSideTone();
    StorePttIdCode(0, f.PttIdBot);
    StorePttIdCode(1, f.PttIdEot);
    StoreCodeList();
}

void Frm5Tone::StoreSideTone() {
    // A stored value the box cannot show (2 shows greyed, a negative one
    // unticked) stays until the user clicks the box.
    FiveToneSettings& f = Edit();
    if ((sideToneLoaded_ < 0 || sideToneLoaded_ > 1) && !sideToneClicked_) return;
    f.SideTone = Narrow<std::int16_t>(Check1->Value());
}

void Frm5Tone::StorePttIdCode(int i, FiveToneEntry& e) {
    const std::string code = StoredFiveToneCode(pttIdCode_[static_cast<std::size_t>(i)].Bytes(), SelfIdBytes());
    StoreFixedTextKeeping(e.Code, code);
    e.Length = Narrow<std::uint8_t>(static_cast<int>(code.size()));
}

void Frm5Tone::StoreCodeList() {
    FiveToneSettings& f = Edit();
    const std::string own = SelfIdBytes();
    for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) StoreFiveToneEntry(f.Entries[k], RowTexts(k), own);
}

FiveToneRowTexts Frm5Tone::RowTexts(int row) const {
    const auto cell = [&](int c) { return MSHFlexGrid1->TextMatrix(row, c).toStdString(); };
    return {cell(kColKind), cell(kColCode), cell(kColStandard), cell(kColToneLength), cell(kColName)};
}

void Frm5Tone::SetRowTexts(int row, const FiveToneRowTexts& t) {
    MSHFlexGrid1->SetTextMatrix(row, kColKind, Qs(t.Kind));
    MSHFlexGrid1->SetTextMatrix(row, kColCode, Qs(t.Code));
    MSHFlexGrid1->SetTextMatrix(row, kColStandard, Qs(t.Standard));
    MSHFlexGrid1->SetTextMatrix(row, kColToneLength, Qs(t.ToneLength));
    MSHFlexGrid1->SetTextMatrix(row, kColName, Qs(t.Name));
}

bool Frm5Tone::IsInfoKillStunWakenOK() {
    const InfoCodeCheck check = CheckInfoKillStunWaken(Edit().InfoCodes);
    if (check.KillWithoutWake) MsgBox(OptionText(60300));
    if (check.Collision) MsgBox(OptionText(60301));
    return check.Ok();
}

void Frm5Tone::Show5ToneStandard(const QString& name) {
    description_ = DescriptionOf(name);
    Text1->setPlainText(AsShown(description_));
}

std::string Frm5Tone::DescriptionOf(const QString& name) const {
    const auto label = [](int id) {
        std::string s = GetOptionText(id);
        const std::size_t a = s.find_first_not_of(' ');
        if (a == std::string::npos) return std::string();
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    };
    const FiveToneStandardLabels labels{label(60085), label(60086), label(60087), label(60088)};
    return FiveToneStandardDescription(name.toStdString(), Edit().UserToneTable, labels);
}

QString Frm5Tone::AsShown(const std::string& description) {
    QString shown = Qs(description);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    return shown;
}

void Frm5Tone::CommandOK_Click() {
    if (Text2->Text().size() != 5) {
        MsgBoxUtf8(GetMsgText("900C"));
        Text2->setFocus();
        return;
    }
    CommitOpenEditor();
    Save5ToneData();
    if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
    if (!IsInfoKillStunWakenOK()) return;
    Data().Radio.Settings = Data().SettingsEditCopy;
    FixChannelSignallingRefs();
    FixAlertFiveToneRef();
    Unload(QDialog::Accepted);
}

void Frm5Tone::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
