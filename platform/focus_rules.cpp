/*
 * Attaches focus and Enter rules to single widgets through one hidden event-filter object per
 * widget. That object is created on first use as a child of the widget and found again by its
 * object name, so both setters share it and its state. The filter records whether the widget holds
 * the focus, so leaving for another window or a popup and coming back counts as neither a loss nor
 * a new gain. It always lets focus events through and swallows only the Enter keys it handles. The
 * remaining helpers send a Tab and switch the context menu policy.
 */
#include "platform/focus_rules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/vb_keys.h"

namespace k26 {

namespace {

// One per hooked widget, a child of it, found again by its object name.
class ControlHooks : public QObject {
public:
    // Parented to the widget, so it goes away with it; the filter is installed at once, so the
    // hooks see every event from construction on.
    explicit ControlHooks(QWidget* widget) : QObject(widget), widget_(widget) {
        setObjectName(QStringLiteral("k26_control_hooks"));
        widget->installEventFilter(this);
    }

    static ControlHooks* Of(QWidget* widget) {
        auto* hooks = widget->findChild<QObject*>(QStringLiteral("k26_control_hooks"),
                                                   Qt::FindDirectChildrenOnly);
        // The static_cast holds only while no other direct child of the widget carries this object
        // name.
        return hooks ? static_cast<ControlHooks*>(hooks) : new ControlHooks(widget);
    }

    std::function<void()> gotFocus;
    std::function<void()> lostFocus;
    std::function<void()> enter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_) return false;
        switch (event->type()) {
            case QEvent::FocusIn: {
                const auto* fe = static_cast<QFocusEvent*>(event);
                // Back from another window or a popup: the control never lost
                // the focus as far as the dialog is concerned.
                if (focused_ && (fe->reason() == Qt::ActiveWindowFocusReason ||
                                 fe->reason() == Qt::PopupFocusReason))
                    return false;
                focused_ = true;
                if (gotFocus) gotFocus();
                return false;
            }
            case QEvent::FocusOut: {
                const auto* fe = static_cast<QFocusEvent*>(event);
                // A loss to another window, to a popup or to no focus widget at all leaves
                // focused_ set, which is what lets the FocusIn case skip the return.
                if (!focused_ || !IsFocusMoveInsideWindow(widget_, fe)) return false;
                focused_ = false;
                if (lostFocus) lostFocus();
                return false;
            }
            case QEvent::KeyPress:
                if (enter && IsPlainEnter(*static_cast<QKeyEvent*>(event))) {
                    enter();
                    // Returning true keeps the key from the widget, so neither it nor its dialog
                    // acts on it.
                    return true;
                }
                return false;
            default:
                return false;
        }
    }

private:
    QWidget* widget_;
    bool focused_ = false;
};

}  // namespace

bool IsFocusMoveInsideWindow(const QWidget* widget, const QFocusEvent* event) {
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return false;
    // During the focus-out the application already names the new focus.
    const QWidget* next = QApplication::focusWidget();
    // Null when no widget of the application has the focus; next != widget rules out a focus-out
    // that leaves the focus on the widget itself.
    return next && next != widget && next->window() == widget->window();
}

void SetFocusHandlers(QWidget* widget, std::function<void()> gotFocus,
                      std::function<void()> lostFocus) {
    ControlHooks* hooks = ControlHooks::Of(widget);
    // Both are moved in, so an empty handler passed here clears the earlier one.
    hooks->gotFocus = std::move(gotFocus);
    hooks->lostFocus = std::move(lostFocus);
}

void SetEnterHandler(QWidget* widget, std::function<void()> handler) {
    ControlHooks::Of(widget)->enter = std::move(handler);
}

void SendTab(QWidget* from) {
    if (!from) return;
    // Only a press is sent, synchronously; no matching release follows.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(from, &press);
}

void SuppressContextMenu(QWidget* widget) { widget->setContextMenuPolicy(Qt::PreventContextMenu); }

void RestoreContextMenu(QWidget* widget) { widget->setContextMenuPolicy(Qt::DefaultContextMenu); }

}  // namespace k26
