// The radio commands of the main window: read, write and the information
// read. Each prepares the link and hands over to the transfer, which the
// serial and timer events of the host run to its end.
#include <QString>

#include "core/lang_text.h"
#include "core/message_tables.h"
#include "core/ui_services.h"
#include "link/link_state.h"
#include "platform/services.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_progress.h"
#include "ui/main/link_window_host.h"

namespace k26 {
namespace {

// True once the user confirmed the transfer; Cancel gives the port back.
bool Confirm(LinkEngine& engine, const BilingualText& question) {
    if (MsgBoxUtf8(InUiLanguage(question), MsgButtons::OkCancel, MsgIcon::Question) == MsgResult::Ok) return true;
    engine.CancelTransferStart();
    return false;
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
    LinkEngine& engine = host.Engine();
    Link().LinkMode = kLinkRead;
    if (!engine.OpenLink()) return;
    if (!Confirm(engine, MessageTable().MsgReadConfirm)) return;
    engine.PrepareImage();
    ShowProgressWindow(kLinkRead, [&engine] { engine.SendProgramCommand(); }, this);
}

void FrmMain::MnuProWrite_Click() {
    LinkWindowHost& host = LinkHost();
    if (host.Busy()) return;
    LinkEngine& engine = host.Engine();
    Link().LinkMode = kLinkWrite;
    if (!engine.OpenLink()) return;
    if (!Confirm(engine, MessageTable().MsgWriteConfirm)) return;
    engine.PrepareImage();
    if (!engine.ConvertDataForWrite()) {
        // The converter has shown its message; the radio is not touched.
        engine.CancelTransferStart();
        return;
    }
    ShowProgressWindow(kLinkWrite, [&engine] { engine.SendProgramCommand(); }, this);
}

void FrmMain::MnuEMg_Click() { ReadRMGDataFromRadio(); }

void FrmMain::ReadRMGDataFromRadio() {
    LinkWindowHost& host = LinkHost();
    // The information read leaves the window usable: a second start while
    // one runs would take over its port.
    if (host.Busy()) return;
    LinkEngine& engine = host.Engine();
    Link().LinkMode = kLinkInfoRead;
    if (!engine.OpenLink()) return;
    engine.PrepareImage();
    engine.SendProgramCommand();
}

}  // namespace k26
