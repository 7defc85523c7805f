/*
 * Stores the main window's placement as four numbers in one settings section and places the window
 * by its outer frame. Loading falls back key by key; saving writes nine significant digits.
 * Placing sizes the client area from the current frame margins and moves the frame's corner. A
 * FrameWatcher, a child of the window, then corrects the size when the margins change in the first
 * 3 seconds after the first show.
 */
#include "ui/main/window_geometry.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "core/helpers/strict_number.h"
#include "platform/services.h"

namespace k26 {
namespace {

const QString kSection = QStringLiteral("Settings");

double ReadValue(const SettingsStore& store, const char* key, double fallback) {
    const QString text = store.GetSetting(kSection, QString::fromLatin1(key));
    // A missing key or non-numeric text gives no value, and the fallback is used.
    const auto value = ParseNumber(text.toStdString());
    // Read as a single-precision number, as it was written.
    return value ? static_cast<double>(static_cast<float>(*value)) : fallback;
}

// Nine significant digits bring a float back exactly, so a value saved and read again through
// ReadValue's float rounding comes back unchanged.
void WriteValue(SettingsStore& store, const char* key, double value) {
    // QString::number always writes "." as the decimal separator.
    store.SaveSetting(kSection, QString::fromLatin1(key), QString::number(value, 'g', 9));
}

// Sizes its window again when the frame's margins change while the window
// settles after its first show; ends itself a little later.
class FrameWatcher : public QObject {
public:
    // As the window's child it is deleted with the window at the latest, and its filter sees the
    // window's events first.
    FrameWatcher(QWidget* window, const QRect& outer, const QMargins& applied)
        : QObject(window), window_(window), outer_(outer), applied_(applied) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::Show:
                // Only the first Show starts the timer that deletes the watcher; later shows just
                // reapply.
                if (!shown_) {
                    shown_ = true;
                    QTimer::singleShot(kSettleMs, this, [this] { deleteLater(); });
                }
                // Falls through so the Show itself also checks the margins.
                [[fallthrough]];
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange: Reapply(); break;
            default: break;
        }
        // Returns false, so the window still gets every event.
        return false;
    }

private:
    static constexpr int kSettleMs = 3000;

    void Reapply() {
        // Does nothing before the first show, once the window is gone (the QPointer reads null),
        // or in any state but normal.
        if (!shown_ || !window_ || window_->windowState() != Qt::WindowNoState) return;
        const QMargins now = FrameMarginsOf(window_);
        // The resize and move below raise Move and Resize events. Comparing against the last
        // margins applied stops them from reapplying again and again.
        if (now == applied_) return;
        applied_ = now;
        // Example: outer 100,50 800×600 with margins 8,31,8,8 gives a client of 784×561.
        window_->resize(ClientOfFrame(outer_, now).size());
        window_->move(outer_.topLeft());
    }

    QPointer<QWidget> window_;
    QRect outer_;
    QMargins applied_;
    bool shown_ = false;
};

}  // namespace

WindowPlacement LoadWindowPlacement(const SettingsStore& store, const WindowPlacement& defaults) {
    WindowPlacement p;
    p.Left = ReadValue(store, "MainLeft", defaults.Left);
    p.Top = ReadValue(store, "MainTop", defaults.Top);
    p.Width = ReadValue(store, "MainWidth", defaults.Width);
    p.Height = ReadValue(store, "MainHeight", defaults.Height);
    return p;
}

void SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement) {
    WriteValue(store, "MainLeft", placement.Left);
    WriteValue(store, "MainTop", placement.Top);
    WriteValue(store, "MainWidth", placement.Width);
    WriteValue(store, "MainHeight", placement.Height);
}

bool IsOnSomeScreen(const QRect& rect, const QList<QRect>& screens) {
    if (rect.width() <= 0 || rect.height() <= 0) return false;
    // The title bar area: enough of it must be on a screen to grab it.
    const QRect top(rect.left(), rect.top(), rect.width(), qMin(rect.height(), 30));
    for (const QRect& screen : screens) {
        const QRect common = screen.intersected(top);
        // A screen must hold at least 50 pixels of the strip across (the whole width if narrower)
        // and 10 down. An 800-wide window that shows only 40 pixels on any screen fails.
        if (common.width() >= qMin(rect.width(), 50) && common.height() >= qMin(top.height(), 10)) return true;
    }
    return false;
}

QRect FitOuterFrame(const QRect& outer, const QRect& available, const QList<QRect>& screens) {
    // An empty available area leaves the frame as stored, and an empty screen list skips the
    // visibility test.
    if (available.isEmpty()) return outer;
    if (!screens.isEmpty() && !IsOnSomeScreen(outer, screens)) return available;
    QRect fitted(outer.topLeft(), outer.size().boundedTo(available.size()));
    // The size is already cut to fit, so moving the right or bottom edge in cannot push the left
    // or top out. Example: available 0,0 1920×1040 and outer x 1500 width 800 give right 2299,
    // which moves to 1919, so left becomes 1120.
    if (fitted.right() > available.right()) fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom()) fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left()) fitted.moveLeft(available.left());
    if (fitted.top() < available.top()) fitted.moveTop(available.top());
    return fitted;
}

QRect ClientOfFrame(const QRect& outer, const QMargins& frame) {
    const QRect client = outer.marginsRemoved(frame);
    // If the margins eat the whole frame, the client is kept at least 1 by 1.
    return QRect(client.topLeft(), client.size().expandedTo(QSize(1, 1)));
}

QMargins FrameMarginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // Both rectangles measure right and bottom the same inclusive way, so each difference is a
    // border's width.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

void PlaceByOuterFrame(QWidget* window, const QRect& outer) {
    const QMargins margins = FrameMarginsOf(window);
    // The margins may still be zero until a window manager frames the window; the watcher catches
    // that change.
    window->resize(ClientOfFrame(outer, margins).size());
    // A top-level window's position is its frame's.
    window->move(outer.topLeft());
    // The window owns the watcher as its child, and it deletes itself 3 seconds after the first
    // show.
    new FrameWatcher(window, outer, margins);
}

}  // namespace k26
