// Loading the 5-tone settings dialog, showing and storing its data, OK and
// Cancel.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/channel_table.h"
#include "core/code_page.h"
#include "core/data_state.h"
#include "core/fixed_text.h"
#include "core/five_tone_lists.h"
#include "core/five_tone_standards.h"
#include "core/lang_text.h"
#include "core/number_helpers.h"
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

constexpr int kLabelGap = 100;

QString Opt(int id) { return Qs(GetOptionText(id)); }

// The list of each Combo1 index that holds a timing value.
struct TimingList {
    int Index;
    FiveToneList List;
};
constexpr TimingList kTimingLists[] = {
    {Frm5Tone::kTime60081, FiveToneList::TenMsFromOne},  {Frm5Tone::kTime60307, FiveToneList::TenthSeconds},
    {Frm5Tone::kTime60308, FiveToneList::TenMsFromOne},  {Frm5Tone::kTime60309, FiveToneList::Time60309},
    {Frm5Tone::kFirstDigitDelay, FiveToneList::TenMsFromOne}, {Frm5Tone::kPauseTime, FiveToneList::PauseTime},
    {Frm5Tone::kPauseCode, FiveToneList::PauseCode},     {Frm5Tone::kDecodeTime, FiveToneList::DecodeTime},
    {Frm5Tone::kFirstCodeDelay, FiveToneList::FirstCodeDelay},
};

// The value a list stands for; `kept` while it shows no item.
int ValueOr(const ListBox* list, FiveToneList kind, int kept) {
    return list->ListIndex() < 0 ? kept : FiveToneListValue(kind, list->ListIndex());
}
int IndexOr(const ListBox* list, int kept) { return list->ListIndex() < 0 ? kept : list->ListIndex(); }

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

void Frm5Tone::Form_Load() {
    for (QWidget* box : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4[0]),
                         static_cast<QWidget*>(Text4[1])})
        HookTextBox(box);
    gridReady_ = false;
    CurTone5Row = 0;
    CurTone5Col = 0;
    CurInfoCodeID = 0;
    CloseCellEditors();
    SetCaptions();
    Fill5ToneLists();
    Init5ToneGrid();
    Data().SettingsEditCopy = Data().Radio.Settings;
    Show5ToneData();
    gridReady_ = true;
}

void Frm5Tone::SetCaptions() {
    setWindowTitle(Opt(60052));
    CommandOK->setText(Opt(60024));
    CommandCancel->setText(Opt(60025));
    const int labelIds[kCombo1Count] = {60072, 0,     60070, 60071, 60081, 60307, 60308,
                                        60309, 60310, 60311, 60314, 60315, 60316};
    for (int i = 0; i < kCombo1Count; ++i) Label1[i]->setText(i == kStandard ? LangText(3004) : Opt(labelIds[i]));
    PlaceLabelLeftOf(Label1[kSelfIdLabel], Text2, kLabelGap);
    for (int i = kStandard; i < kCombo1Count; ++i) PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);

    const int heads[kGridCols] = {60053, 60062, 60079, 60061, 60080, 60305};
    for (int c = 0; c < kGridCols; ++c) MSHFlexGrid1->SetTextMatrix(0, c, Opt(heads[c]));
    for (ListBox* list : {Combo1[kDecodeResponse], Combo7[1]}) list->SetItems(QStringList{Opt(60057), Opt(60058), Opt(60059)});
    for (int i = 0; i < 2; ++i) {
        Label2[i]->setText(Opt(60079));
        PlaceLabelLeftOf(Label2[i], Text4[i], kLabelGap);
    }
    Frame1[0]->setTitle(Opt(60302));
    Frame1[1]->setTitle(Opt(60303));
    Check1->setText(Opt(60312));
    for (QPushButton* b : {Command1, Command2, Command3}) b->setText(Opt(60062));
    Command4->setText(QStringLiteral("&Edit"));
    Label3->setText(Opt(60095));
    PlaceLabelLeftOf(Label3, Combo6, kLabelGap);
    const int infoLabels[4] = {60096, 60070, 60097, 60306};
    QWidget* infoControls[4] = {Combo7[0], Combo7[1], Text5, Text7};
    for (int i = 0; i < 4; ++i) {
        Label4[i]->setText(Opt(infoLabels[i]));
        PlaceLabelLeftOf(Label4[i], infoControls[i], kLabelGap);
    }
    QStringList functions;
    for (int id : {60098, 60075, 60074, 60069, 60093, 60082, 60099}) functions << Opt(id);
    Combo7[0]->SetItems(functions);
}

void Frm5Tone::Fill5ToneLists() {
    const QStringList toneLengths = ToQt(FiveToneListItems(FiveToneList::ToneLength));
    for (ListBox* list : {Combo3, Combo1[kToneLength], Combo5[0], Combo5[1]}) list->SetItems(toneLengths);
    const std::string off = GetLangText(1755);
    for (const TimingList& t : kTimingLists) Combo1[t.Index]->SetItems(ToQt(FiveToneListItems(t.List, off)));
    // The designer's lists: the standards and the information-code numbers.
    const QStringList standards = ToQt(FiveToneStandardNames());
    for (ListBox* list : {Combo1[kStandard], Combo2, Combo4[0], Combo4[1]}) list->SetItems(standards);
    QStringList numbers;
    for (int i = 1; i <= static_cast<int>(kFiveToneInfoCodeCount); ++i) numbers << QString::number(i);
    Combo6->SetItems(numbers);
}

void Frm5Tone::Init5ToneGrid() {
    FlexGrid* g = MSHFlexGrid1;
    g->SetRowHeight(0, 500);
    // The number column holds its Chinese head, the standard column the
    // in-grid list with "EURO SIGNAL".
    const int widths[kGridCols] = {480, 1200, 4300, 1680, 1800, 1050};
    for (int c = 0; c < kGridCols; ++c) {
        g->SetColWidth(c, widths[c]);
        g->SetColAlignment(c, Qt::AlignCenter);
        g->SetCellForeColor(0, c, QColor(0, 0, 155));
    }
    // A code longer than its column reads from its first digit, and shows
    // whole as a tool tip; the column's head stays centred.
    g->SetColAlignment(kColCode, Qt::AlignLeft | Qt::AlignVCenter);
    g->SetCellAlignment(0, kColCode, Qt::AlignCenter);
    g->SetColTipsCutText(kColCode, true);
    for (int r = 1; r < kGridRows; ++r) {
        g->SetTextMatrix(r, kColNumber, QString::number(r - 1));
        g->SetCellForeColor(r, kColNumber, QColor(0, 0, 255));
    }
}

void Frm5Tone::Show5ToneData() {
    FiveToneSettings& f = Edit();
    selfId_.Show(f.SelfId);
    Combo1[kStandard]->SetListIndex(f.Standard < kFiveToneStandardCount ? f.Standard : -1);
    Combo1[kDecodeResponse]->SetListIndex(f.DecodeResponse <= 2 ? f.DecodeResponse : -1);
    f.ToneLength = Narrow<std::uint8_t>(CorrectedToneLength(f.ToneLength));
    Combo1[kToneLength]->SetListIndex(FiveToneListIndex(FiveToneList::ToneLength, f.ToneLength));
    f.Time60309 = Narrow<std::uint8_t>(CorrectedTime60309(f.Time60309));
    const int values[kCombo1Count] = {0, 0, 0, 0, f.Time60081, f.Time60307, f.Time60308, f.Time60309,
                                      f.FirstDigitDelay, f.PauseTime, f.PauseCode, Data().Radio.FiveToneDecodeTime,
                                      f.FirstCodeDelay};
    // A value these lists have no item for shows item 0, which OK stores.
    for (const TimingList& t : kTimingLists)
        Combo1[t.Index]->SetListIndex(FiveToneListShownIndex(t.List, values[t.Index]));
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
    ShowPttIdEntry(0, f.PttIdBot);
    ShowPttIdEntry(1, f.PttIdEot);
}

void Frm5Tone::ShowCodeList() {
    FiveToneSettings& f = Edit();
    const FiveToneRowLabels labels{GetOptionText(60073), GetOptionText(60084)};
    const std::string own = SelfIdBytes();
    for (int k = 1; k <= static_cast<int>(kFiveToneEntryCount); ++k) SetRowTexts(k, ShowFiveToneEntry(f.Entries[k], own, labels));
}

void Frm5Tone::ShowPttIdEntry(int i, FiveToneEntry& e) {
    if (e.Length > 40) e.Length = 0;
    if (e.Standard > 15) e.Standard = 0;
    pttIdCode_[static_cast<std::size_t>(i)].Show(FiveToneCodeShown(e.Code, e.Length), e.Code.size());
    Combo4[i]->SetListIndex(e.Standard < kFiveToneStandardCount ? e.Standard : -1);
    const int tone = e.ToneLength >= 30 && e.ToneLength <= 100 ? e.ToneLength : 70;
    Combo5[i]->SetListIndex(FiveToneListIndex(FiveToneList::ToneLength, tone));
}

void Frm5Tone::Save5ToneData() {
    FiveToneSettings& f = Edit();
    const std::string own = SelfIdBytes();
    StoreFixedTextKeeping(f.SelfId, own);
    // Its number of characters, not of bytes.
    f.SelfIdLength = Narrow<std::uint8_t>(static_cast<int>(CodePageCharacters(own, UiCodePage()).size()));
    f.Standard = Narrow<std::uint8_t>(IndexOr(Combo1[kStandard], f.Standard));
    f.DecodeResponse = Narrow<std::uint8_t>(IndexOr(Combo1[kDecodeResponse], f.DecodeResponse));
    f.ToneLength = Narrow<std::uint8_t>(ValueOr(Combo1[kToneLength], FiveToneList::ToneLength, f.ToneLength));
    f.Time60081 = Narrow<std::uint8_t>(ValueOr(Combo1[kTime60081], FiveToneList::TenMsFromOne, f.Time60081));
    f.Time60307 = Narrow<std::uint8_t>(ValueOr(Combo1[kTime60307], FiveToneList::TenthSeconds, f.Time60307));
    f.Time60308 = Narrow<std::uint8_t>(ValueOr(Combo1[kTime60308], FiveToneList::TenMsFromOne, f.Time60308));
    f.Time60309 = Narrow<std::uint8_t>(ValueOr(Combo1[kTime60309], FiveToneList::Time60309, f.Time60309));
    f.FirstDigitDelay =
        Narrow<std::int16_t>(ValueOr(Combo1[kFirstDigitDelay], FiveToneList::TenMsFromOne, f.FirstDigitDelay));
    f.PauseCode = Narrow<std::int16_t>(ValueOr(Combo1[kPauseCode], FiveToneList::PauseCode, f.PauseCode));
    f.PauseTime = Narrow<std::int16_t>(ValueOr(Combo1[kPauseTime], FiveToneList::PauseTime, f.PauseTime));
    std::uint8_t& decodeTime = Data().Radio.FiveToneDecodeTime;
    decodeTime = Narrow<std::uint8_t>(ValueOr(Combo1[kDecodeTime], FiveToneList::DecodeTime, decodeTime));
    f.FirstCodeDelay =
        Narrow<std::int16_t>(ValueOr(Combo1[kFirstCodeDelay], FiveToneList::FirstCodeDelay, f.FirstCodeDelay));
    StoreSideTone();
    StorePttIdEntry(0, f.PttIdBot);
    StorePttIdEntry(1, f.PttIdEot);
    StoreCodeList();
}

void Frm5Tone::StoreSideTone() {
    // A stored value the box cannot show (2 shows greyed, a negative one
    // unticked) stays until the user clicks the box.
    FiveToneSettings& f = Edit();
    if ((sideToneLoaded_ < 0 || sideToneLoaded_ > 1) && !sideToneClicked_) return;
    f.SideTone = Narrow<std::int16_t>(Check1->Value());
}

void Frm5Tone::StorePttIdEntry(int i, FiveToneEntry& e) {
    const std::string code = StoredFiveToneCode(pttIdCode_[static_cast<std::size_t>(i)].Bytes(), SelfIdBytes());
    StoreFixedTextKeeping(e.Code, code);
    e.Length = Narrow<std::uint8_t>(static_cast<int>(code.size()));
    e.Standard = Narrow<std::uint8_t>(IndexOr(Combo4[i], e.Standard));
    e.ToneLength = Narrow<std::uint8_t>(ValueOr(Combo5[i], FiveToneList::ToneLength, e.ToneLength));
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
    if (check.KillWithoutWake) MsgBox(Opt(60300));
    if (check.Collision) MsgBox(Opt(60301));
    return check.Ok();
}

void Frm5Tone::Show5ToneStandard(const QString& name) {
    const auto label = [](int id) {
        std::string s = GetOptionText(id);
        const std::size_t a = s.find_first_not_of(' ');
        if (a == std::string::npos) return std::string();
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    };
    const FiveToneStandardLabels labels{label(60085), label(60086), label(60087), label(60088)};
    description_ = FiveToneStandardDescription(name.toStdString(), Edit().UserToneTable, labels);
    QString shown = Qs(description_);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
    Text1->setPlainText(shown);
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

void OpenFrm5Tone() { OpenModal<Frm5Tone>(ModalParent()); }

}  // namespace k26
