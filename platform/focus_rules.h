#pragma once
// Keyboard and focus rules shared by every control of the dialogs.
#include <functional>

class QFocusEvent;
class QWidget;

namespace k26 {

// Runs `gotFocus` when the focus comes to `widget` and `lostFocus` when it
// leaves it for another control of the same window. Activating another
// window (a message box included) or opening a popup runs neither, and
// coming back to the window does not run `gotFocus` again: the dialogs'
// "lost focus" rules are about moves between their own controls. Empty
// handlers run nothing; a second call replaces both handlers.
void SetFocusHandlers(QWidget* widget, std::function<void()> gotFocus,
                      std::function<void()> lostFocus);

// True when a focus-out event of `widget` moves the focus to another control
// of its own window (and not to another window or a popup).
bool IsFocusMoveInsideWindow(const QWidget* widget, const QFocusEvent* event);

// Enter (Return or the keypad's Enter, without Ctrl or Alt) on `widget` runs
// `handler` instead of what the widget or its dialog would do; an empty
// handler removes the rule.
void SetEnterHandler(QWidget* widget, std::function<void()> handler);

// Sends a Tab keystroke to `from`, which moves the focus to the next control
// in the tab order as the user's Tab does.
void SendTab(QWidget* from);

// Switches the right-button menu of a control off (no menu at all, also none
// of its parents) and back on.
void SuppressContextMenu(QWidget* widget);
void RestoreContextMenu(QWidget* widget);

}  // namespace k26
