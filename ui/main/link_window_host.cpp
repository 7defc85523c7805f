/*
 * Connects the serial port and reply timer adapters to the link engine and answers the engine's
 * requests. Each window the engine asks for opens on a later pass of the event loop, and once it
 * closes the engine is told, with the same ticket. Progress calls pass straight to the loaded
 * progress window, and the data hooks read and write the working data set.
 */
#include "ui/main/link_window_host.h"

#include <QTimer>
#include <QWidget>

#include "core/data/data_file.h"
#include "core/state/program_state.h"
#include "core/state/data_state.h"
#include "link/link_state.h"
#include "link/radio_image_conversion.h"
#include "platform/services.h"
#include "ui/common/editor_registry.h"
#include "ui/main/frm_password.h"
#include "ui/main/frm_progress.h"

namespace k26 {

// Declaration order builds MSComm1, WaitTimer, port_ and timer_ before engine_, so the adapters it
// is built over already exist.
LinkWindowHost::LinkWindowHost(QWidget* owner)
    : QObject(owner),
      WaitTimer(kReplyTimeoutMs),
      owner_(owner),
      engine_(port_, timer_, *this, &ImageConversions(), this) {
    // Wiring happens in the body, once engine_ is fully built.
    port_.ConnectEngine(engine_);
    timer_.ConnectEngine(engine_);
}

LinkWindowHost::~LinkWindowHost() {
    // The adapters let go of the engine before the port is closed, so the engine is no longer
    // their target during teardown.
    port_.DisconnectEngine();
    timer_.DisconnectEngine();
    if (port_.IsOpen()) port_.Close();
}

// Both tests are needed, because the link mode can be back at idle while a posted window still
// waits for its answer.
bool LinkWindowHost::Busy() const { return Link().LinkMode != kLinkIdle || engine_.InteractionOpen(); }

void LinkWindowHost::PostMessage(InteractionTicket ticket, LinkMessage, const std::string& text) {
    // A zero-delay single shot runs on a later loop pass, outside the serial or timer event that
    // asked. With `this` as context, the call is dropped if the host goes first, and text is
    // captured by value.
    QTimer::singleShot(0, this, [this, ticket, text] {
        MsgBoxUtf8(text);
        engine_.MessageClosed(ticket);
    });
}

void LinkWindowHost::PostRetryCancel(InteractionTicket ticket, const std::string& text) {
    QTimer::singleShot(0, this, [this, ticket, text] {
        const MsgResult answer = MsgBoxUtf8(text, MsgButtons::RetryCancel);
        // Only Retry counts as yes; any other way of closing the box answers Cancel.
        engine_.RetryCancelAnswered(ticket, answer == MsgResult::Retry);
    });
}

void LinkWindowHost::PostPasswordEntry(InteractionTicket ticket) { PostPasswordRequest(engine_, ticket, this); }

void LinkWindowHost::PostEmbeddedInfo(InteractionTicket ticket) {
    QTimer::singleShot(0, this, [this, ticket] {
        // The owner's hook wins; otherwise the registry's information-read editor opens, and the
        // ticket is closed after either call returns.
        if (ShowEmbeddedInfo) {
            ShowEmbeddedInfo();
        } else {
            OpenEditorStartedBy(EditorStart::InformationRead, owner_);
        }
        engine_.EmbeddedInfoClosed(ticket);
    });
}

void LinkWindowHost::SetProgressValue(int percent) { FrmProgress::SetLoadedProgressValue(percent); }

void LinkWindowHost::CloseProgress() { FrmProgress::CloseLoadedProgress(); }

void LinkWindowHost::SetCheckProgress(int percent) { FrmProgress::SetLoadedCheckValue(percent); }

std::string LinkWindowHost::BandText() { return Program().BandInfoText; }

std::int16_t LinkWindowHost::IdentFlag() { return Data().FeatureSwitches.IdentFlag; }

void LinkWindowHost::SetIdentFlag(std::int16_t flag) { Data().FeatureSwitches.IdentFlag = flag; }

void LinkWindowHost::AdoptReadData() {
    // The data just read has no file of its own yet: Save goes to Save As.
    Program().IsUntitled = true;
    Program().CurrentFileName = "new.dat";
    CopyWorkingToSaved();
}

}  // namespace k26
