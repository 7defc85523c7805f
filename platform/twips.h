#pragma once
// Positions and sizes are kept in twips (1440 to the inch) and turned into
// pixels through the screen's logical DPI: 15 twips a pixel at 96 DPI.
class QLabel;
class QWidget;

namespace k26 {

inline constexpr int kTwipsPerInch = 1440;

// The pure conversions for a given DPI, rounded to the nearest whole unit
// (halves away from zero). A DPI of 0 or less counts as 96.
int TwipsToPixels(int twips, double dpi);
int PixelsToTwips(int pixels, double dpi);

// The logical DPI of the primary screen (96 when there is no screen).
double LogicalDpiX();
double LogicalDpiY();

// Conversions through the screen's logical DPI; X for horizontal lengths
// and positions, Y for vertical ones.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
// Twips that come to at least `pixels` horizontally: the conversion's own,
// a few more where it rounds short.
int PixelsToTwipsXAtLeast(int pixels);

struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// Places and sizes a widget in its parent, in twips.
void SetGeometryTwips(QWidget* widget, int left, int top, int width, int height);
void MoveTwips(QWidget* widget, int left, int top);
void ResizeTwips(QWidget* widget, int width, int height);
// The widget's geometry in its parent, in twips.
TwipsRect GeometryTwips(const QWidget* widget);

// Sizes a label to its caption and moves it so that its right edge lies
// gapTwips to the left of the control's left edge (same top as before).
void PlaceLabelLeftOf(QLabel* label, const QWidget* control, int gapTwips);

}  // namespace k26
