#include "ui/channels/frm_model.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/channels/band_choice.h"
#include "core/channels/channel_refit.h"
#include "core/state/data_state.h"
#include "core/texts/lang_text.h"
#include "core/state/program_state.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "platform/qt_text.h"
#include "platform/placement.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

constexpr int kRowHeight = 300;
constexpr TwipsPlace kModelList{1500, 240, 2520, 360};
// The limit rows: "RX(" low "-" high "Mhz)", and the same for TX.
constexpr TwipsPlace Opening(int top) { return {240, top, 420, kRowHeight}; }
constexpr TwipsPlace Low(int top) { return {660, top, 1260, kRowHeight}; }
constexpr TwipsPlace Dash(int top) { return {1980, top, 180, kRowHeight}; }
constexpr TwipsPlace High(int top) { return {2160, top, 1260, kRowHeight}; }
constexpr TwipsPlace Unit(int top) { return {3480, top, 540, kRowHeight}; }
constexpr int kRx = 900;
constexpr int kTx = 1380;

}  // namespace

const ControlTable& FrmModel::Table() {
    using enum ControlKind;
    static const ControlTable table{
        .Form = {.Name = "FrmModel",
                 .Caption = 2300,
                 .Width = 4800,
                 .Height = 4140,
                 .Labels = {.Gap = 50, .Left = 240, .Width = 900, .Drop = 60}},
        .Rows = {
            {.Name = {"Combo1", 0}, .Label = {"Label1", 0}, .Caption = 2301, .Place = kModelList,
             .Items = [] { return ListItems{Program().ProductName}; }},
            // A model sub-list that the radio never needed: kept, never shown.
            {.Name = {"Combo1", 1}, .Label = {"Label1", 1}, .Caption = 2302, .Place = kModelList, .Hidden = true},
            {.Kind = Label, .Name = {"Label2", 0}, .Literal = "RX(", .Place = Opening(kRx)},
            {.Kind = Label, .Name = {"Label2", 1}, .Literal = "-", .Place = Dash(kRx)},
            {.Kind = Label, .Name = {"Label2", 2}, .Literal = "Mhz)", .Place = Unit(kRx)},
            {.Kind = Label, .Name = {"Label2", 3}, .Literal = "TX(", .Place = Opening(kTx)},
            {.Kind = Label, .Name = {"Label2", 4}, .Literal = "-", .Place = Dash(kTx)},
            {.Kind = Label, .Name = {"Label2", 5}, .Literal = "Mhz)", .Place = Unit(kTx)},
            {.Kind = Text, .Name = {"Text1", 0}, .Place = Low(kRx), .Tab = 1},
            {.Kind = Text, .Name = {"Text1", 1}, .Place = High(kRx), .Tab = 2},
            {.Kind = Text, .Name = {"Text1", 2}, .Place = Low(kTx), .Tab = 3},
            {.Kind = Text, .Name = {"Text1", 3}, .Place = High(kTx), .Tab = 4},
        }};
    return table;
}

FrmModel::FrmModel(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmModel::BuildControls() {
    rows_.Build(this);
    rows_.Bind("Label1", Label1);
    rows_.Bind("Combo1", Combo1);
    rows_.Bind("Label2", Label2);
    rows_.Bind("Text1", Text1);
    for (TextBox* box : Text1) {
        // Only digits and the decimal point can be typed; Enter moves on,
        // the clipboard keys are refused, the focus selects the whole text.
        box->SetFilter(CharFilter::Digits() | CharFilter::Chars("."));
        box->SetSelectAllOnFocus(true);
    }

    // The supported bands, for reading only.
    Text2 = NewControl<QPlainTextEdit>(this, QStringLiteral("Text2"), {240, 1860, 4320, 1560});
    Text2->setEnabled(false);
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Tx column starts past the widest Rx text.
    Text2->setTabStopDistance(Text2->fontMetrics().horizontalAdvance(QString::fromUtf8("RX:000－000")) + 12);
    // The widget ends lines with LF alone.
    Text2->setPlainText(Qs(SupportedBandsText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    const auto buttons = AddOkCancel(this, {840, 3600, 1200, 400}, {2760, 3600, 1200, 400},
                                     [this] { CommandOK_Click(); }, [this] { CommandCancel_Click(); });
    CommandOK = buttons.OK;
    CommandCancel = buttons.Cancel;
    DisableAutoDefault(this);
    rows_.ChainTabs({CommandOK, CommandCancel});
}

void FrmModel::Form_Load() {
    rows_.Caption();
    rows_.Fill();
    FillModelLists();
    ShowBandLimits();
}

void FrmModel::FillModelLists() {
    // The product is the only model: shown, and not to be changed.
    Combo1[0]->SetListIndex(0);
    Combo1[0]->setEnabled(false);
}

void FrmModel::ShowBandLimits() {
    const BandLimits& band = Data().Radio.Band;
    const double limits[] = {band.RxLow, band.RxHigh, band.TxLow, band.TxHigh};
    for (int i = 0; i < 4; ++i) Text1[i]->SetText(Qs(FormatBandLimit(limits[i])));
}

BandLimits FrmModel::ValidateBandLimits() {
    BandLimitTexts texts;
    for (int i = 0; i < 4; ++i) texts[i] = Text1[i]->Text().toStdString();
    const BandLimits limits = FitBandLimitTexts(texts);
    for (int i = 0; i < 4; ++i) Text1[i]->SetText(Qs(texts[i]));
    return limits;
}

void FrmModel::CommandOK_Click() {
    Data().Radio.Band = ValidateBandLimits();
    // Rebuilds the band text and the working band, fits every channel and
    // redraws the main window's caption and grid.
    RefitChannelsToBand();
    Unload(QDialog::Accepted);
}

void FrmModel::CommandCancel_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
