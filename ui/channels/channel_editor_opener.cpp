#include "ui/channels/channel_editor_opener.h"

#include "platform/services.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/common/dialog_openers.h"

namespace k26 {

void OpenChannelEditor() { OpenModal<FrmCHEdit>(ModalParent()); }

void InstallChannelEditorOpener() { Openers().ChannelEditor = [] { OpenChannelEditor(); }; }

}  // namespace k26
