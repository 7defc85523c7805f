#pragma once
// The main window's position and outer size (its frame, title bar and
// borders included) in the per-user settings store: application "K_26",
// section "Settings", keys MainLeft, MainTop, MainWidth and MainHeight, each
// a number of twips as decimal text.
#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

namespace k26 {

class SettingsStore;

struct WindowPlacement {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// Each key that is missing or does not read as a number gives the value of
// `defaults`.
WindowPlacement LoadWindowPlacement(const SettingsStore& store, const WindowPlacement& defaults);
void SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement);

// Whether a window at `rect` (pixels) could be seen and grabbed: its top
// part lies on one of `screens`. A size of zero or less is never usable.
bool IsOnSomeScreen(const QRect& rect, const QList<QRect>& screens);

// Where a window's frame goes (pixels): `outer` as stored, unless no screen
// shows it (then the whole of `available`). A frame larger than `available`
// is cut to it, and one that sticks out of it moves in, so that the whole
// window, status bar included, can be seen.
QRect FitOuterFrame(const QRect& outer, const QRect& available, const QList<QRect>& screens);

// The client rectangle inside a frame with the given margins.
QRect ClientOfFrame(const QRect& outer, const QMargins& frame);

// The margins of a top-level window's frame (none before a window manager
// has framed it).
QMargins FrameMarginsOf(const QWidget* window);

// Moves and sizes `window` so that its frame is `outer`. A window manager
// tells the frame's size only once the window is shown: while the window
// settles after its first show, a change of the frame's margins sizes it
// again.
void PlaceByOuterFrame(QWidget* window, const QRect& outer);

}  // namespace k26
