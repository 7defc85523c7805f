/*
 * Paints every icon in code on a transparent 32-pixel square. Paint makes the canvas, turns on
 * antialiasing, runs one drawing function and wraps the pixmap in a QIcon. The page, radio and
 * arrow helpers are shared between toolbar keys, so the read and write icons differ only in the
 * arrow's direction and color. All coordinates are pixels on that 32 by 32 grid.
 */
#include "ui/main/main_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace k26 {
namespace {

// Every shape below is laid out for this size; changing it does not rescale them.
constexpr int kSize = 32;

QPixmap Canvas() {
    QPixmap pm(kSize, kSize);
    // A new QPixmap's contents are undefined, so it is filled transparent and only painted parts
    // show.
    pm.fill(Qt::transparent);
    return pm;
}

// A sheet of paper with a folded corner.
void DrawPage(QPainter& p, const QColor& fill) {
    QPainterPath page;
    // The top-right corner is cut from (20,3) to (26,9), and the fold triangle drawn next fills
    // that gap.
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(QPen(QColor(70, 80, 100), 1.5));
    p.setBrush(fill);
    p.drawPath(page);
    p.setBrush(QColor(210, 215, 225));
    QPainterPath fold;
    fold.moveTo(20, 3);
    fold.lineTo(20, 9);
    fold.lineTo(26, 9);
    fold.closeSubpath();
    p.drawPath(fold);
}

// A hand-held radio: body, antenna, display and keypad.
void DrawRadio(QPainter& p, int x, int y, double scale) {
    p.save();
    p.translate(x, y);
    // The radio is drawn in its own grid, body from x 3.5 to 18.5 and y 0.5 to 30.5. At
    // MainWindowIcon's scale 1.05 from x 4, the body spans x 7.7 to 23.4 and reaches y 32.0, the
    // canvas's bottom edge.
    p.scale(scale, scale);
    p.setPen(QPen(QColor(30, 35, 45), 1.2));
    p.setBrush(QColor(45, 55, 70));
    p.drawRect(QRectF(5.5, 0.5, 3, 9));  // antenna
    p.drawRoundedRect(QRectF(3.5, 8.5, 15, 22), 3, 3);
    p.setBrush(QColor(150, 220, 150));
    p.drawRect(QRectF(6, 11.5, 10, 5.5));  // display
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    // The keys form 3 by 3, spaced 3.3 across and 3.2 down from (6.5, 19.5). The last row ends at
    // 19.5 + 2 × 3.2 + 2 = 27.9, inside the body's bottom at 30.5.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(6.5 + c * 3.3, 19.5 + r * 3.2, 2.2, 2));
    // Restoring drops the translation, scale, pen and brush, so none of them leak into what the
    // caller draws next.
    p.restore();
}

void DrawArrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const QPointF d = to - from;
    // The length is kept at least 1, so equal endpoints divide by nothing smaller. The unit vector
    // is then zero and the head collapses onto `to`.
    const double len = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u(d.x() / len, d.y() / len);
    // n is u turned a quarter turn, the direction of the head's width.
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    // The tip is 2 pixels past `to`, over the round cap; the base corners are 5 back and 4.5 to
    // each side. For the read arrow (21,12)→(29,22), d is (8,10), len ≈ 12.8 and u ≈ (0.62, 0.78).
    head << to + u * 2 << to - u * 5 + n * 4.5 << to - u * 5 - n * 4.5;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
}

// A plain function pointer accepts only captureless lambdas, which is what every caller passes.
QIcon Paint(void (*draw)(QPainter&)) {
    QPixmap pm = Canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting is ended before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pm);
}

}  // namespace

QIcon MainWindowIcon() {
    return Paint([](QPainter& p) { DrawRadio(p, 4, 0, 1.05); });
}

QIcon ToolbarIcon(const QString& key) {
    // Keys are compared in turn; the first match draws, and the check is case-sensitive.
    if (key == QLatin1String("TNewFile"))
        return Paint([](QPainter& p) {
            DrawPage(p, Qt::white);
            p.setPen(QPen(QColor(230, 160, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(22, 18), QPointF(22, 28));
            p.drawLine(QPointF(17, 23), QPointF(27, 23));
        });
    if (key == QLatin1String("TOpenFile"))
        return Paint([](QPainter& p) {
            p.setPen(QPen(QColor(150, 110, 20), 1.5));
            p.setBrush(QColor(240, 200, 90));
            p.drawRect(QRectF(3, 8, 24, 19));
            p.drawRect(QRectF(3, 5, 10, 4));
            p.setBrush(QColor(252, 225, 130));
            QPolygonF front;
            // The front leans right and is drawn over the back so the folder looks open; its top
            // edge at x 30 passes the back's right side at 27.
            front << QPointF(7, 14) << QPointF(30, 14) << QPointF(26, 27) << QPointF(3, 27);
            p.drawPolygon(front);
        });
    if (key == QLatin1String("TSaveFile"))
        return Paint([](QPainter& p) {
            p.setPen(QPen(QColor(30, 50, 90), 1.5));
            p.setBrush(QColor(60, 100, 170));
            p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 4, 16, 9));
            p.setBrush(QColor(200, 205, 215));
            p.drawRect(QRectF(9, 18, 14, 10));
            p.setBrush(QColor(60, 100, 170));
            p.drawRect(QRectF(18, 6, 3, 5));
        });
    if (key == QLatin1String("TCommRead"))
        return Paint([](QPainter& p) {
            DrawRadio(p, 0, 1, 0.95);
            DrawArrow(p, QPointF(21, 12), QPointF(29, 22), QColor(30, 140, 60));
        });
    if (key == QLatin1String("TCommWrite"))
        return Paint([](QPainter& p) {
            DrawRadio(p, 0, 1, 0.95);
            // The same radio and points as the read icon, with the arrow reversed and red instead
            // of green.
            DrawArrow(p, QPointF(29, 22), QPointF(21, 12), QColor(200, 60, 40));
        });
    if (key == QLatin1String("TCommPort"))
        return Paint([](QPainter& p) {
            p.setPen(QPen(QColor(40, 45, 60), 1.5));
            p.setBrush(QColor(120, 130, 150));
            QPolygonF shell;
            shell << QPointF(3, 9) << QPointF(29, 9) << QPointF(25, 23) << QPointF(7, 23);
            p.drawPolygon(shell);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 240, 245));
            // Five pins run from x 8 to 24 on the upper row, and four, shifted 2 right, run from x
            // 10 to 22 below.
            for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(8 + i * 4, 13.5), 1.3, 1.3);
            for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(10 + i * 4, 18.5), 1.3, 1.3);
        });
    if (key == QLatin1String("TAbout"))
        return Paint([](QPainter& p) {
            p.setPen(QPen(QColor(20, 70, 150), 1.5));
            p.setBrush(QColor(60, 130, 220));
            p.drawEllipse(QRectF(3, 3, 26, 26));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(16, 10), 2.2, 2.2);
            p.drawRoundedRect(QRectF(14, 14, 4, 11), 1.5, 1.5);
        });
    // An unknown key gives a null icon.
    return QIcon();
}

}  // namespace k26
