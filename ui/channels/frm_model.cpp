#include "ui/channels/frm_model.h"

#include <array>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/band_choice.h"
#include "core/channel_refit.h"
#include "core/data_state.h"
#include "core/lang_text.h"
#include "core/program_state.h"
#include "platform/list_box.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/qt_text.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

constexpr int kRowHeight = 300;
constexpr int kLabelGap = 50;  // between a model label and its list

// The limit rows, in the order label, box, label, box, label.
constexpr TwipsPlace kRxRow[] = {{240, 900, 420, kRowHeight},
                                 {660, 900, 1260, kRowHeight},
                                 {1980, 900, 180, kRowHeight},
                                 {2160, 900, 1260, kRowHeight},
                                 {3480, 900, 540, kRowHeight}};
constexpr TwipsPlace kTxRow[] = {{240, 1380, 420, kRowHeight},
                                 {660, 1380, 1260, kRowHeight},
                                 {1980, 1380, 180, kRowHeight},
                                 {2160, 1380, 1260, kRowHeight},
                                 {3480, 1380, 540, kRowHeight}};

}  // namespace

FrmModel::FrmModel(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmModel::BuildControls() {
    setObjectName(QStringLiteral("FrmModel"));
    SetClientSizeTwips(4800, 4140);

    const auto name = [](QObject* o, const char* base, int index) {
        o->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index));
    };
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        name(Label1[i], "Label1", i);
        Combo1[i] = new ListBox(this);
        name(Combo1[i], "Combo1", i);
    }
    SetGeometryTwips(Label1[0], 240, 300, 900, kRowHeight);
    SetGeometryTwips(Combo1[0], 1500, 240, 2520, 360);
    // A model sub-list that the radio never needed: kept, never shown.
    SetGeometryTwips(Label1[1], 240, 300, 900, kRowHeight);
    SetGeometryTwips(Combo1[1], 1500, 240, 2520, 360);
    Label1[1]->hide();
    Combo1[1]->hide();

    static const char* const kRowTexts[] = {"RX(", "-", "Mhz)", "TX(", "-", "Mhz)"};
    for (int i = 0; i < 6; ++i) {
        Label2[i] = new QLabel(QString::fromLatin1(kRowTexts[i]), this);
        name(Label2[i], "Label2", i);
    }
    for (int i = 0; i < 4; ++i) {
        Text1[i] = new TextBox(this);
        name(Text1[i], "Text1", i);
        // Only digits and the decimal point can be typed; Enter moves on,
        // the clipboard keys are refused, the focus selects the whole text.
        Text1[i]->SetFilter(CharFilter::Digits() | CharFilter::Chars("."));
        Text1[i]->SetSelectAllOnFocus(true);
    }
    PlaceTable(std::array<QWidget*, 5>{Label2[0], Text1[0], Label2[1], Text1[1], Label2[2]}, kRxRow);
    PlaceTable(std::array<QWidget*, 5>{Label2[3], Text1[2], Label2[4], Text1[3], Label2[5]}, kTxRow);

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    SetGeometryTwips(Text2, 240, 1860, 4320, 1560);
    Text2->setEnabled(false);
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Tx column starts past the widest Rx text.
    Text2->setTabStopDistance(Text2->fontMetrics().horizontalAdvance(QString::fromUtf8("RX:000－000")) + 12);
    // The widget ends lines with LF alone.
    Text2->setPlainText(Qs(SupportedBandsText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    {
        const auto buttons = AddOkCancel(this, {840, 3600, 1200, 400}, {2760, 3600, 1200, 400}, [this] { CommandOK_Click(); },
                                         [this] { CommandCancel_Click(); });
        CommandOK = buttons.OK;
        CommandCancel = buttons.Cancel;
    }
    DisableAutoDefault(this);
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Text1[2]);
    setTabOrder(Text1[2], Text1[3]);
    setTabOrder(Text1[3], CommandOK);
    setTabOrder(CommandOK, CommandCancel);
}

void FrmModel::Form_Load() {
    SetModelCaptions();
    FillModelLists();
    ShowBandLimits();
}

void FrmModel::SetModelCaptions() {
    setWindowTitle(Qs(GetLangText(2300)));
    Label1[0]->setText(Qs(GetLangText(2301)));
    Label1[1]->setText(Qs(GetLangText(2302)));
    for (int i = 0; i < 2; ++i) PlaceLabelLeftOf(Label1[i], Combo1[i], kLabelGap);
    SetOkCancelCaptions(this);
}

void FrmModel::FillModelLists() {
    Combo1[0]->AddItem(Qs(Program().ProductName));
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

void OpenFrmModel() { OpenModal<FrmModel>(ModalParent()); }

}  // namespace k26
