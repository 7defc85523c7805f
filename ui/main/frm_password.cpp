#include "ui/main/frm_password.h"

#include <QLabel>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "core/texts/lang_text.h"
#include "link/link_engine.h"
#include "link/password_step.h"
#include "platform/placement.h"
#include "platform/services.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "ui/common/dialog_kit.h"
#include "ui/common/form_language.h"

namespace k26 {

namespace {

// Gap between the prompt and the box, in twips.
constexpr int kPromptGapTwips = 50;

// The password is one byte a character, as the radio holds it; the box
// takes printable ASCII only, so nothing is lost either way.
QString FromPasswordBytes(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
std::string ToPasswordBytes(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

FrmPassWord::FrmPassWord(QWidget* parent) : Dialog(parent) {
    setObjectName(QStringLiteral("FrmPassWord"));
    SetClientSizeTwips(3900, 1500);

    Label1 = NewControl<QLabel>(this, QStringLiteral("Label1"), {240, 300, 1200, 255});
    Text1 = NewControl<TextBox>(this, QStringLiteral("Text1"), {1560, 240, 1800, 330});
    Text1->SetMaxLength(kPasswordMaxChars);
    Text1->setEchoMode(QLineEdit::Password);
    // Every character shows as "*".
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    {
        const auto buttons = AddOkCancel(this, {480, 900, 1200, 390}, {2160, 900, 1200, 390}, [this] { CommandOK_Click(); },
                                         [this] { CommandCancel_Click(); });
        CommandOK = buttons.OK;
        CommandCancel = buttons.Cancel;
    }
    DisableAutoDefault(this);

    // The load.
    Link().PasswordDialogOk = 0;
    setWindowTitle(LangText(3100));
    Label1->setText(LangText(3101));
    PlaceLabelLeftOf(Label1, Text1, kPromptGapTwips);
    Text1->SetText(FromPasswordBytes(Link().EnteredPassword));
    // The box opens with the last password selected, so that typing
    // replaces it (the box takes no more than four characters).
    Text1->SetSelectAllOnFocus(true);
    Text1->selectAll();
    Text1->setFocus();
}

FrmPassWord::~FrmPassWord() {
    // Leave no copy of the password in the widget once the dialog goes.
    Text1->SetText(QString());
}

QString FrmPassWord::TypedPassword() const { return Text1->Text(); }

void FrmPassWord::CommandOK_Click() {
    Link().PasswordDialogOk = -1;
    StoreEnteredPassword(ToPasswordBytes(Text1->Text()));
    Unload(QDialog::Accepted);
}

void FrmPassWord::CommandCancel_Click() { Unload(QDialog::Rejected); }

bool EnterProgrammingPassword(QWidget* parent) {
    FrmPassWord dialog(parent ? parent : ModalParent());
    ShowModal(dialog);
    return Link().PasswordDialogOk == -1;
}

void AnswerPasswordRequest(LinkEngine& engine, InteractionTicket ticket, QWidget* parent) {
    bool ok = false;
    std::string typed;
    {
        FrmPassWord dialog(parent ? parent : ModalParent());
        ShowModal(dialog);
        ok = Link().PasswordDialogOk == -1;
        if (ok) typed = ToPasswordBytes(dialog.TypedPassword());
    }
    engine.PasswordAnswered(ticket, ok, typed);
    typed.assign(typed.size(), '\0');
}

void PostPasswordRequest(LinkEngine& engine, InteractionTicket ticket, QObject* context) {
    QObject* owner = context ? context : QCoreApplication::instance();
    QTimer::singleShot(0, owner, [&engine, ticket] { AnswerPasswordRequest(engine, ticket); });
}

}  // namespace k26
