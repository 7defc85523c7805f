/*
 * Shows the About box: BuildControls places a fixed layout in twips, and Form_Load sets every text
 * from the current language each time the box is created. OK unloads the dialog. The
 * system-information button only shows a message box. keyPressEvent sends a plain Enter to the
 * focused system-information button and otherwise to OK, and passes every other key on to Dialog.
 */
#include "ui/main/frm_about.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "core/texts/lang_text.h"
#include "platform/placement.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/common/form_language.h"

namespace k26 {

// Joins the three constants in decimal: 1, 0 and 4 give "1.0.4".
std::string VersionText() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

FrmAbout::FrmAbout(QWidget* parent) : Dialog(parent) {
    BuildControls();
    Form_Load();
}

void FrmAbout::BuildControls() {
    setObjectName(QStringLiteral("frmAbout"));
    SetClientSizeTwips(5730, 3750);

    auto* icon = NewControl<QLabel>(this, QStringLiteral("picIcon"), {240, 240, 540, 540});
    // The icon is drawn 480 twips square inside the 540-twip label, leaving a small margin.
    const int iconSize = TwipsToPixelsX(480);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));

    lblTitle = NewControl<QLabel>(this, QStringLiteral("lblTitle"), {1050, 240, 4440, 480});
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // Scales the inherited size by 1.5; for example, a 9-point font becomes 13.5 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    lblTitle->setFont(titleFont);
    lblVersion = NewControl<QLabel>(this, QStringLiteral("lblVersion"), {1050, 780, 4440, 225});
    lblDescription = NewControl<QLabel>(this, QStringLiteral("lblDescription"), {1050, 1125, 4440, 780});
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* line = NewControl<QFrame>(this, QStringLiteral("Line1"), {225, 2010, 5280, 30});
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    lblDisclaimer = NewControl<QLabel>(this, QStringLiteral("lblDisclaimer"), {255, 2145, 3870, 1350});
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdOK = NewControl<QPushButton>(this, QStringLiteral("cmdOK"), {4185, 2145, 1320, 345});
    cmdSysInfo = NewControl<QPushButton>(this, QStringLiteral("cmdSysInfo"), {4185, 2595, 1320, 345});
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
    DisableAutoDefault(this);
}

// The texts of the current language, every time the box opens.
void FrmAbout::Form_Load() {
    setWindowTitle(LangText(5052));
    cmdOK->setText(LangText(101));
    cmdSysInfo->setText(LangText(1036));
    // The caption, one space, then the version, for example the caption followed by " 1.0.4".
    lblVersion->setText(LangText(2200) + QLatin1Char(' ') + QString::fromStdString(VersionText()));
    lblTitle->setText(QString::fromLatin1(kApplicationTitle));
    lblDisclaimer->setText(LangText(2100));
    lblDescription->setText(LangText(2101));
}

void FrmAbout::cmdOK_Click() { Unload(QDialog::Accepted); }

void FrmAbout::StartSysInfo() { MsgBoxUtf8(kSysInfoUnavailable, MsgButtons::Ok, MsgIcon::None); }

void FrmAbout::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Shift is not in the mask, so Shift+Enter also presses a button; Enter with Ctrl, Alt or Meta
    // goes to Dialog's own handling.
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Accepted and returned, so Dialog never handles this Enter itself.
        event->accept();
        // Focus on any other control, including OK, presses OK.
        if (focusWidget() == cmdSysInfo) {
            cmdSysInfo->click();
        } else {
            cmdOK->click();
        }
        return;
    }
    // Esc rejects, which closes the box as OK does.
    Dialog::keyPressEvent(event);
}

// With no owner given, the box stands over ModalParent().
void ShowAboutBox(QWidget* owner) { OpenModal<FrmAbout>(owner ? owner : ModalParent()); }

}  // namespace k26
