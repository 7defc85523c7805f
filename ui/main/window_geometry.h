#pragma once
// The main window's position and client size in the per-user settings
// store: application "K_26", section "Settings", keys MainLeft, MainTop,
// MainWidth and MainHeight, each a number of twips as decimal text.
#include <QList>
#include <QRect>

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

}  // namespace k26
