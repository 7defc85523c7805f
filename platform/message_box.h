#pragma once
// The message-box service and its real implementation over QMessageBox.
#include <QObject>
#include <QString>

#include "core/state/ui_services.h"

namespace k26 {

// Message boxes: title "K_26", plain text (a run too wide for the box, as a
// long file name, broken at its edge rather than cut there), buttons and
// icon as given; the first button is the default. Esc answers Cancel where
// there is a Cancel button and Ok in an Ok-only box; a Yes/No box cannot be
// escaped.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult Show(const QString& text, MsgButtons buttons, MsgIcon icon) = 0;
};

// The real one, for the program and for tests of the services.
class QtMessageBoxes : public MessageBoxService {
public:
    MsgResult Show(const QString& text, MsgButtons buttons, MsgIcon icon) override;
};

// While it lives, every message box shown, Qt's own among them (the print
// dialog's warning that a file cannot be written), breaks a run of its text
// too wide for it as the program's boxes do, where it shows plain text; a
// box of rich text keeps its text as it is.
class LongRunsBrokenInMessageBoxes : public QObject {
public:
    LongRunsBrokenInMessageBoxes();
    ~LongRunsBrokenInMessageBoxes() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace k26
