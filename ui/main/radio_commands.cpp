// The radio commands of the main window: read, write and the information
// read. Each prepares the link and hands over to the transfer, which the
// serial and timer events of the host run to its end.
#include <functional>

#include <QString>

#include "core/state/ui_services.h"
#include "core/texts/lang_text.h"
#include "core/texts/message_tables.h"
#include "link/link_state.h"
#include "platform/services.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_progress.h"
#include "ui/main/link_window_host.h"

namespace k26 {
namespace {

// Read and write: confirmed by the user once the port is open, then run
// under the modal progress window, whose load sends the first PROGRAM.
LinkEngine::TransferStart UnderProgressWindow(int mode, const BilingualText& question, QWidget* parent) {
    LinkEngine::TransferStart how;
    how.Confirm = [&question] {
        return MsgBoxUtf8(InUiLanguage(question), MsgButtons::OkCancel, MsgIcon::Question) == MsgResult::Ok;
    };
    how.Launch = [mode, parent](std::function<void()> sendProgram) {
        ShowProgressWindow(mode, std::move(sendProgram), parent);
    };
    return how;
}

}  // namespace

LinkWindowHost& FrmMain::LinkHost() {
    if (!linkHost_) linkHost_ = new LinkWindowHost(this);
    return *linkHost_;
}

void FrmMain::mnuProRead_Click() {
    LinkWindowHost& host = LinkHost();
    if (host.Busy()) return;
    if (!SaveFirstIfModified(GetMsgText("9001"), DataFileFilter())) return;
    host.Engine().StartTransfer(kLinkRead, UnderProgressWindow(kLinkRead, MessageTable().MsgReadConfirm, this));
}

void FrmMain::MnuProWrite_Click() {
    LinkWindowHost& host = LinkHost();
    if (host.Busy()) return;
    host.Engine().StartTransfer(kLinkWrite, UnderProgressWindow(kLinkWrite, MessageTable().MsgWriteConfirm, this));
}

void FrmMain::ReadRMGDataFromRadio() {
    LinkWindowHost& host = LinkHost();
    // The information read leaves the window usable: a second start while
    // one runs would take over its port.
    if (host.Busy()) return;
    host.Engine().StartTransfer(kLinkInfoRead);
}

}  // namespace k26
