/*
 * Checks the conversions between twips and pixels: the pure ones through a given DPI, which round
 * to the nearest pixel or twip, and the screen ones through the logical DPI. It then checks the
 * widget helpers that set, read, move and resize geometry in twips and place a label before its
 * control.
 */
#include "platform/twips.h"

#include <QLabel>
#include <QWidget>
#include <cmath>

#include <gtest/gtest.h>

namespace k26 {
namespace {

struct TwipsCase {
    int twips;
    double dpi;
    int pixels;
};

TEST(Twips, ToPixelsRoundsThroughTheDpi) {
    // At 1440 twips an inch, 15 twips at 96 DPI is exactly one pixel. 7 twips give 0.47 and round
    // to 0, 8 give 0.53 and round to 1, and -8 round to -1. A DPI of 0 or -5 converts as 96 does.
    const TwipsCase cases[] = {
        {0, 96, 0},       {15, 96, 1},     {1440, 96, 96},  {7, 96, 0},    {8, 96, 1},
        {500, 96, 33},    {1378, 96, 92},  {12148, 96, 810}, {-15, 96, -1}, {-8, 96, -1},
        {1440, 120, 120}, {600, 144, 60},  {12, 120, 1},     {15, 0, 1},    {15, -5, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
}

TEST(Twips, FromPixelsRoundsThroughTheDpi) {
    // The reverse: 33 pixels at 96 DPI are 33 × 15 = 495 twips, one pixel at 120 DPI is 12 twips,
    // and 96 pixels at DPI 0 come to 1440 as at 96.
    const TwipsCase cases[] = {
        {0, 96, 0}, {15, 96, 1}, {495, 96, 33}, {1440, 96, 96}, {-30, 96, -2}, {12, 120, 1}, {1440, 0, 96},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelsToTwips(c.pixels, c.dpi), c.twips) << c.pixels << " px at " << c.dpi;
}

TEST(Twips, ScreenConversionsUseTheLogicalDpi) {
    const double dpiX = LogicalDpiX();
    const double dpiY = LogicalDpiY();
    ASSERT_GT(dpiX, 0);
    EXPECT_EQ(TwipsToPixelsX(1440), static_cast<int>(std::lround(dpiX)));
    EXPECT_EQ(TwipsToPixelsY(2880), static_cast<int>(std::lround(2 * dpiY)));
    EXPECT_EQ(PixelsToTwipsX(TwipsToPixelsX(1440)), 1440);
}

TEST(Twips, GeometryInTwipsRoundTrips) {
    QWidget parent;
    QWidget child(&parent);
    // Multiples of a whole pixel at the screen's DPI come back unchanged.
    const int unitX = PixelsToTwipsX(1);
    const int unitY = PixelsToTwipsY(1);
    SetGeometryTwips(&child, 10 * unitX, 20 * unitY, 100 * unitX, 25 * unitY);
    EXPECT_EQ(child.geometry(), QRect(10, 20, 100, 25));
    EXPECT_EQ(GeometryTwips(&child), (TwipsRect{10 * unitX, 20 * unitY, 100 * unitX, 25 * unitY}));
    // Move changes only the position and Resize only the size, so together they set all four
    // values.
    MoveTwips(&child, 3 * unitX, 4 * unitY);
    ResizeTwips(&child, 5 * unitX, 6 * unitY);
    EXPECT_EQ(child.geometry(), QRect(3, 4, 5, 6));
}

TEST(Twips, LabelEndsTheGapBeforeItsControl) {
    QWidget parent;
    QLabel label(QStringLiteral("A rather long caption"), &parent);
    QWidget control(&parent);
    label.move(0, 17);
    control.move(300, 40);
    PlaceLabelLeftOf(&label, &control, 1500);
    // At 96 DPI, 1500 twips are 100 pixels, so the label's right edge would stand at 200. The
    // label keeps its own height of 17 rather than taking the control's 40.
    EXPECT_EQ(label.x() + label.width(), 300 - TwipsToPixelsX(1500));
    EXPECT_EQ(label.y(), 17);
    EXPECT_EQ(label.width(), label.sizeHint().width());
}

}  // namespace
}  // namespace k26
