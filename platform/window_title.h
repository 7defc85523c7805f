#pragma once
// Room for a window's title in its frame. The frame is the window manager's,
// with the desktop's title font, icon and buttons; the program can only
// allow for what most frames draw: the title in bold, in the window's own
// font, between the window's icon and three buttons, centred, so that the
// room of the wider side is taken off both.
class QWidget;

namespace k26 {

// The least width of `window` (pixels) at which its frame shows the
// window's title whole.
int WidthForTitle(const QWidget& window);

}  // namespace k26
