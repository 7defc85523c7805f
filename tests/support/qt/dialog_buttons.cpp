/*
 * Finds the button a test presses to end a dialog, falling back to CommandClose, and tells whether
 * the dialog unloaded itself.
 */
#include "support/qt/dialog_buttons.h"

#include "platform/dialog.h"

namespace k26::test {

QPushButton* EndButton(QDialog& dialog, const char* name) {
    QPushButton* b = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    return b ? b : dialog.findChild<QPushButton*>(QStringLiteral("CommandClose"));
}

bool Unloaded(QDialog& dialog) {
    auto* own = qobject_cast<Dialog*>(&dialog);
    // A QDialog that is not a Dialog counts as not unloaded.
    return own && own->IsUnloaded();
}

}  // namespace k26::test
