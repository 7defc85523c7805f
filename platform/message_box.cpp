#include "platform/message_box.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/modal_parent.h"

namespace k26 {

namespace {

// A Yes/No box offers no way out but its two buttons: Esc and the close box
// do nothing there (QMessageBox would take them as No).
class K26MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool escapable = true;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!escapable && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!escapable) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MsgResult QtMessageBoxes::Show(const QString& text, MsgButtons buttons, MsgIcon icon) {
    K26MessageBox box(ModalParent());
    box.setWindowTitle(QStringLiteral("K_26"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QtIcon(icon));

    QMessageBox::StandardButton first = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::NoButton;
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            escape = QMessageBox::Ok;
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            escape = QMessageBox::Cancel;
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            first = QMessageBox::Yes;
            box.escapable = false;
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            first = QMessageBox::Yes;
            escape = QMessageBox::Cancel;
            break;
        case MsgButtons::RetryCancel:
            box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
            first = QMessageBox::Retry;
            escape = QMessageBox::Cancel;
            break;
    }
    box.setDefaultButton(first);
    if (escape != QMessageBox::NoButton) box.setEscapeButton(escape);

    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok: return MsgResult::Ok;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Retry: return MsgResult::Retry;
        case QMessageBox::Cancel: return MsgResult::Cancel;
        default: break;
    }
    // Closed without a button (only possible where there is an escape).
    return escape == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

}  // namespace k26
