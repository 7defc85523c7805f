/*
 * Converts between twips and pixels through the primary screen's logical DPI, horizontal and
 * vertical lengths separately, and applies those conversions to widget geometry. The pure
 * conversions take the DPI as a parameter. The X and Y wrappers ask the screen on every call, so a
 * DPI change applies from the next conversion on. The widget helpers convert each coordinate on
 * its own, so a position and a width are rounded independently.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace k26 {

namespace {

// Puts 96 in place of a zero or negative DPI, so that neither conversion divides by zero or flips
// the sign.
double UsableDpi(double dpi) { return dpi > 0 ? dpi : 96.0; }

}  // namespace

int TwipsToPixels(int twips, double dpi) {
    // At 96 DPI, 1575 twips give 1575 * 96 / 1440 = 105 pixels; 100 twips give 6.67, which rounds
    // to 7.
    return static_cast<int>(std::lround(twips * UsableDpi(dpi) / kTwipsPerInch));
}

int PixelsToTwips(int pixels, double dpi) {
    // At 96 DPI, 7 pixels give 7 * 1440 / 96 = 105 twips; at 120 DPI the same 7 pixels give 84.
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / UsableDpi(dpi)));
}

double LogicalDpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, as before a display is attached, 96 is used.
    return screen ? UsableDpi(screen->logicalDotsPerInchX()) : 96.0;
}

double LogicalDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? UsableDpi(screen->logicalDotsPerInchY()) : 96.0;
}

int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, LogicalDpiX()); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, LogicalDpiY()); }
int PixelsToTwipsX(int pixels) { return PixelsToTwips(pixels, LogicalDpiX()); }
int PixelsToTwipsY(int pixels) { return PixelsToTwips(pixels, LogicalDpiY()); }

int PixelsToTwipsXAtLeast(int pixels) {
    int twips = PixelsToTwipsX(pixels);
    while (TwipsToPixelsX(twips) < pixels) ++twips;
    return twips;
}

void SetGeometryTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width),
                        TwipsToPixelsY(height));
}

void MoveTwips(QWidget* widget, int left, int top) {
    widget->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void ResizeTwips(QWidget* widget, int width, int height) {
    widget->resize(TwipsToPixelsX(width), TwipsToPixelsY(height));
}

TwipsRect GeometryTwips(const QWidget* widget) {
    // Each field is converted separately, so a round trip can drift: at 96 DPI, 100 twips set
    // become 7 pixels and read back as 105.
    const QRect g = widget->geometry();
    return {PixelsToTwipsX(g.x()), PixelsToTwipsY(g.y()), PixelsToTwipsX(g.width()),
            PixelsToTwipsY(g.height())};
}

void PlaceLabelLeftOf(QLabel* label, const QWidget* control, int gapTwips) {
    // Sized first, so that label->width() below is the width of the caption.
    label->adjustSize();
    // Both usually share a parent; map through the screen when they do not.
    int controlLeft = control->x();
    const QWidget* labelParent = label->parentWidget();
    const QWidget* controlParent = control->parentWidget();
    if (labelParent && controlParent && labelParent != controlParent)
        controlLeft = labelParent->mapFromGlobal(controlParent->mapToGlobal(control->pos())).x();
    // At 96 DPI, a control at x 200 and a gap of 120 twips put the right edge at 192; a 50-pixel
    // label then moves to x 142.
    const int right = controlLeft - TwipsToPixelsX(gapTwips);
    label->move(right - label->width(), label->y());
}

}  // namespace k26
