#pragma once
// The buttons that end a dialog, as the tests press them.
#include <QDialog>
#include <QPushButton>

namespace k26::test {

// The dialog's button of that name; a dialog with one button, Close (the
// embedded information), answers with that one for OK and Cancel.
QPushButton* EndButton(QDialog& dialog, const char* name);

// The dialog ended by unloading itself (as OK or Cancel does).
bool Unloaded(QDialog& dialog);

}  // namespace k26::test
