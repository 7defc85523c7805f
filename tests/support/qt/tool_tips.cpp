/*
 * Reads a grid cell's tool tip the way hovering does: it sends a ToolTip help event to the cell's
 * viewport, then takes back whatever tip Qt shows.
 */
#include "support/qt/tool_tips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "platform/flex_grid.h"

namespace k26::test {

void CloseToolTips() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel")) w->close();
}

QString ToolTipOver(const FlexGrid& grid, int row, int col) {
    CloseToolTips();
    QWidget* viewport = grid.ViewportOf(row, col);
    // The cell's centre is taken in grid coordinates and moved into the viewport's, because the
    // viewport gets the event.
    const QPoint at = viewport->mapFrom(&grid, grid.CellRect(row, col).center());
    QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace k26::test
