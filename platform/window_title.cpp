#include "platform/window_title.h"

#include <QFont>
#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace k26 {

namespace {

// Beside the centred title, on each side: room for three buttons and a gap,
// each about as wide as the title's line is high.
constexpr int kReserveLinesEachSide = 4;

}  // namespace

int WidthForTitle(const QWidget& window) {
    QFont font = window.font();
    font.setBold(true);
    const QFontMetricsF fm(font, &window);
    const qreal title = fm.horizontalAdvance(window.windowTitle());
    return static_cast<int>(std::ceil(title + 2 * kReserveLinesEachSide * std::ceil(fm.height())));
}

}  // namespace k26
