/*
 * Runs a dialog modally through RunModal and returns its result.
 */
#include "platform/modal_show.h"

#include "platform/dialog.h"

namespace k26 {

int QtModalDialogs::ShowModal(QDialog& dialog) { return RunModal(dialog); }

}  // namespace k26
