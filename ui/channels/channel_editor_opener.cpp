/*
 * Builds the channel editor and shows it modally over ModalParent().
 */
#include "ui/channels/channel_editor_opener.h"

#include "platform/services.h"
#include "ui/channels/frm_ch_edit.h"

namespace k26 {

void OpenChannelEditor() { OpenModal<FrmCHEdit>(ModalParent()); }

}  // namespace k26
