#include "ui/settings/frm_emg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/state/data_state.h"
#include "core/state/program_state.h"
#include "platform/list_box.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "platform/qt_text.h"
#include "ui/common/form_language.h"

namespace k26 {
namespace {

// Where the boxes sit (twips), by designer index. Boxes 8 to 11 lie inside
// the dealer frame, placed relative to it.
constexpr TwipsRect kBoxPlaces[kEmgBoxCount] = {
    {2100, 120, 3000, 315},   // 0 area code
    {2100, 1800, 3000, 315},  // 1 serial number
    {2100, 2220, 3000, 315},  // 2 production date
    {2100, 2640, 3000, 315},  // 3 maintenance date
    {2100, 3480, 3000, 900},  // 4 maintenance reason
    {2100, 3060, 3000, 315},  // 5 version
    {2100, 540, 3000, 315},   // 6 manufacture code
    {2100, 960, 3000, 315},   // 7 user code
    {1980, 300, 3000, 315},   // 8 dealer code
    {1980, 720, 3000, 315},   // 9 stock date
    {1980, 1140, 3000, 315},  // 10 sell date
    {1980, 1560, 3000, 315},  // 11 seller
};
constexpr TwipsRect kRadioTypePlace{2100, 1380, 3000, 315};
constexpr TwipsRect kFramePlace{120, 4500, 5160, 2040};
constexpr TwipsRect kClosePlace{2100, 6720, 1200, 400};
constexpr TwipsRect kHelpPlace{3540, 6720, 1200, 400};
constexpr int kFormWidth = 5400;
constexpr int kFormHeight = 7320;
constexpr int kLabelGap = 50;  // between a label's right edge and its box

bool IsDealerBox(int box) { return box >= kEmgDealerCode; }

}  // namespace

FrmEMG::FrmEMG(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmEMG::BuildControls() {
    setObjectName(QStringLiteral("FrmEMG"));
    SetClientSizeTwips(kFormWidth, kFormHeight);
    BuildBoxes();
    BuildLists();
    BuildLabels();
    BuildButtons();
}

// The dealer frame and the read-only boxes, the dealer's in the frame.
void FrmEMG::BuildBoxes() {
    Frame1 = NewControl<QGroupBox>(this, QStringLiteral("Frame1"), kFramePlace);
    for (int i = 0; i < kEmgBoxCount; ++i) {
        QWidget* parent = IsDealerBox(i) ? static_cast<QWidget*>(Frame1) : this;
        const QString name = QStringLiteral("Text1_%1").arg(i);
        QWidget* box = nullptr;
        if (i == kEmgMaintenanceReason) {
            auto* multi = NewControl<QPlainTextEdit>(parent, name, kBoxPlaces[i]);
            multi->setReadOnly(true);
            box = multi;
        } else {
            auto* line = NewControl<QLineEdit>(parent, name, kBoxPlaces[i]);
            line->setReadOnly(true);
            box = line;
        }
        box->setEnabled(false);
        Text1[i] = box;
    }
}

// The radio type list, and the band list on its place, hidden.
void FrmEMG::BuildLists() {
    for (int i = 0; i < kComboCount; ++i) {
        Combo1[i] = NewControl<ListBox>(this, QStringLiteral("Combo1_%1").arg(i), kRadioTypePlace);
        Combo1[i]->setEnabled(false);
    }
    Combo1[kBand]->hide();
}

// The labels, placed by their captions; the dealer's in the frame.
void FrmEMG::BuildLabels() {
    Label2 = NewControl<QLabel>(this, QStringLiteral("Label2"));
    for (int n = 0; n < kEmgLabel1Count; ++n) {
        QWidget* parent = n >= kDealerCodeLabel ? static_cast<QWidget*>(Frame1) : this;
        Label1[n] = NewControl<QLabel>(parent, QStringLiteral("Label1_%1").arg(n));
    }
    Label1[kBandLabel]->hide();
}

// Close, and a Help button that is never shown.
void FrmEMG::BuildButtons() {
    CommandClose = NewControl<QPushButton>(this, QStringLiteral("CommandClose"), kClosePlace);
    CommandHelp = NewControl<QPushButton>(this, QStringLiteral("CommandHelp"), kHelpPlace);
    CommandHelp->hide();
    connect(CommandClose, &QPushButton::clicked, this, [this] { CommandClose_Click(); });
    DisableAutoDefault(this);
}

void FrmEMG::Form_Load() {
    QStringList bands;
    for (int i = 0; i < kEmgBandCount; ++i) bands << Qs(std::string(EmgBandText(i)));
    Combo1[kBand]->SetItems(bands);
    SetEmgCaptions();
    ShowByData();
}

void FrmEMG::SetEmgCaptions() {
    const int language = Program().UiLanguage;
    setWindowTitle(Qs(std::string(EmgCaptionText(kEmgForm, language))));
    Frame1->setTitle(Qs(std::string(EmgCaptionText(kEmgFrame1, language))));
    Label2->setText(Qs(std::string(EmgCaptionText(kEmgLabel2, language))));
    for (int n = 0; n < kEmgLabel1Count; ++n) Label1[n]->setText(Qs(std::string(EmgCaptionText(kEmgLabel1 + n, language))));

    // The version box has no white field: it takes the form's colour.
    QPalette palette = Text1[kEmgVersion]->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    }
    Text1[kEmgVersion]->setPalette(palette);

    // Each label right-aligned just left of its box, sized to its caption.
    auto placeLabel = [](QLabel* label, const QWidget* box, int top) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MoveTwips(label, 0, top);
        PlaceLabelLeftOf(label, box, kLabelGap);
    };
    for (int box = 0; box < kEmgBoxCount; ++box) {
        const int n = EmgLabelOfBox(box);
        QLabel* label = n < 0 ? Label2 : Label1[n];
        placeLabel(label, Text1[box], kBoxPlaces[box].Top + 45);
    }
    placeLabel(Label1[kRadioTypeLabel], Combo1[kRadioType], kRadioTypePlace.Top + 45);
    placeLabel(Label1[kBandLabel], Combo1[kBand], kRadioTypePlace.Top + 45);
    placeLabel(Label1[kDescriptionLabel], Text1[kEmgMaintenanceReason], kBoxPlaces[kEmgMaintenanceReason].Top + 285);
    SetCloseHelpCaptions(this);
}

void FrmEMG::ShowByData() {
    Combo1[kRadioType]->Clear();
    Combo1[kRadioType]->AddItem(QString::fromStdString(Program().ProductName));
    Combo1[kRadioType]->SetListIndex(0);
    const EmbeddedInfo& info = Data().Embedded;
    for (int i = 0; i < kEmgBoxCount; ++i) {
        const QString text = QString::fromStdString(EmgBoxText(info, i));
        if (auto* multi = qobject_cast<QPlainTextEdit*>(Text1[i])) {
            multi->setPlainText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(Text1[i])) {
            line->setText(text);
        }
    }
}

QString FrmEMG::Text1Text(int i) const {
    if (i < 0 || i >= kEmgBoxCount) return {};
    if (auto* multi = qobject_cast<QPlainTextEdit*>(Text1[i])) return multi->toPlainText();
    if (auto* line = qobject_cast<QLineEdit*>(Text1[i])) return line->text();
    return {};
}

void FrmEMG::CommandClose_Click() { Unload(QDialog::Rejected); }

}  // namespace k26
