#pragma once
// The programming-password dialog. It opens with the password typed last
// in this run, masked and selected, so that typing replaces it; OK keeps the typed text (trimmed) as the password of
// the run, Cancel keeps the old one. The password is held in memory only
// and never written to a file, a log or a trace.
//
// It is opened two ways: by the Program menu's password command, so the
// password can be typed before a transfer (EnterProgrammingPassword), and
// by the link when the radio's password differs from the one typed
// (PostPasswordRequest, which answers the link's posted request).
#include <QString>

#include "link/link_state.h"
#include "platform/dialog.h"

class QLabel;
class QPushButton;

namespace k26 {

class LinkEngine;
class TextBox;

// Characters the password box takes.
inline constexpr int kPasswordMaxChars = 4;

class FrmPassWord : public Dialog {
    Q_OBJECT
public:
    explicit FrmPassWord(QWidget* parent = nullptr);
    ~FrmPassWord() override;

    // OK: Link().PasswordDialogOk := -1, the typed text (trimmed) becomes
    // Link().EnteredPassword, the dialog unloads.
    void CommandOK_Click();
    // Cancel (also Esc): the dialog unloads, nothing changes.
    void CommandCancel_Click();

    // The box's text as typed; for the link's answer only.
    QString TypedPassword() const;

    QLabel* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

// The Program menu's password command: the dialog, shown modally; true
// after OK.
bool EnterProgrammingPassword(QWidget* parent = nullptr);

// The link's posted password request: the dialog, shown modally now, and
// its answer given to `engine` with `ticket` (Cancel or OK with the typed
// text).
void AnswerPasswordRequest(LinkEngine& engine, InteractionTicket ticket, QWidget* parent = nullptr);

// The same, queued with a zero-delay timer, as a posted window of the link
// must be: the link posts from inside the serial and timer events, where no
// modal window may open. Dropped when `context` is gone before it runs;
// a null `context` stands for the application.
void PostPasswordRequest(LinkEngine& engine, InteractionTicket ticket, QObject* context);

}  // namespace k26
