#pragma once
// Opening the channel editor from the main window (the grid's double-click
// and Enter, Edit > Channel).

namespace k26 {

// Builds the channel editor for Program().EditedChannelId, shows it modally
// through the modal-show service and destroys it when it has closed.
void OpenChannelEditor();

}  // namespace k26
