#include "platform/dialog.h"

#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>

#include "platform/twips.h"
#include "platform/vb_keys.h"

namespace k26 {

namespace {

// Ends the local event loop of a modal show when the dialog is hidden.
class HideWatcher : public QObject {
public:
    HideWatcher(QDialog& dialog, QEventLoop& loop) : dialog_(&dialog), loop_(loop) {
        dialog.installEventFilter(this);
    }
    ~HideWatcher() override {
        if (dialog_) dialog_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QPointer<QDialog> dialog_;
    QEventLoop& loop_;
};

}  // namespace

Dialog::Dialog(QWidget* parent)
    : QDialog(parent), load_(InHiddenLoad() ? DialogLoad::Hidden : DialogLoad::Interactive) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Dialog::SetClientSizeTwips(int width, int height) {
    // The layout is laid out for this size: shrinking would hide OK and
    // Cancel, growing shows nothing more.
    setFixedSize(TwipsToPixelsX(width), TwipsToPixelsY(height));
}

void Dialog::done(int result) {
    unloaded_ = true;
    QDialog::done(result);
}

void Dialog::reject() {
    if (rejectIgnored_) return;
    QDialog::reject();
}

void Dialog::setVisible(bool visible) {
    if (visible && LoadedHidden()) return;  // built for printing: never on screen
    // QDialog picks an auto-default button when it is shown; take that
    // chance away first, for buttons added after the constructor as well.
    if (visible) DisableAutoDefault(this);
    // A dialog laid out by a layout keeps the size the layout gives it.
    if (visible && minimumSize() != maximumSize()) {
        if (layout()) {
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        } else {
            setFixedSize(size());
        }
    }
    QDialog::setVisible(visible);
    // A QDialogButtonBox makes its accept button the default while showing.
    if (visible) DisableAutoDefault(this);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEnter(*event)) {
        // Reached here from a control that does not use Enter itself.
        focusNextPrevChild(true);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DisableAutoDefault(QWidget* root) {
    if (!root) return;
    const auto buttons = root->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

int RunModal(QDialog& dialog) {
    if (auto* own = qobject_cast<Dialog*>(&dialog); own && own->IsUnloaded()) return dialog.result();
    QPointer<QDialog> guard(&dialog);
    const bool wasModal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.setResult(QDialog::Rejected);
    {
        QEventLoop loop;
        HideWatcher watcher(dialog, loop);
        QObject::connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
        dialog.show();
        // Closed while being shown (a load or show handler that unloads):
        // there is nothing to wait for.
        if (guard && dialog.isVisible()) loop.exec(QEventLoop::DialogExec);
    }
    if (!guard) return QDialog::Rejected;
    dialog.setAttribute(Qt::WA_ShowModal, wasModal);
    return dialog.result();
}

}  // namespace k26
