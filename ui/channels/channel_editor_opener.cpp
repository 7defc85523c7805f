#include "ui/channels/channel_editor_opener.h"

#include "platform/services.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/main/dialog_openers.h"
#include "ui/main/frm_main.h"

namespace k26 {

void OpenChannelEditor() { OpenModal<FrmCHEdit>(MainWindow()); }

void InstallChannelEditorOpener() { Openers().ChannelEditor = [] { OpenChannelEditor(); }; }

}  // namespace k26
