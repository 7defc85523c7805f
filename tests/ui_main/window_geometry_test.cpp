// Where the main window's frame goes: the stored frame, fitted into the
// screen's available area so that the whole window can be seen.
#include "ui/main/window_geometry.h"

#include <gtest/gtest.h>

namespace k26 {
namespace {

TEST(WindowGeometry, TheFrameFitsTheAvailableScreen) {
    // A 1280x800 screen whose panel takes the top 30 pixels.
    const QRect available(0, 30, 1280, 770);
    const QList<QRect> screens{available};
    const struct {
        const char* name;
        QRect stored;
        QRect fitted;
    } cases[] = {
        {"inside: as stored", {100, 100, 600, 400}, {100, 100, 600, 400}},
        {"the whole area, the first start's default", available, available},
        {"larger than the screen: cut", {0, 30, 1600, 1000}, available},
        {"wider only", {50, 100, 2000, 400}, {0, 100, 1280, 400}},
        {"sticking out at the right and bottom: moved in", {1000, 600, 600, 400}, {680, 400, 600, 400}},
        {"under the panel: moved down", {100, 10, 600, 400}, {100, 30, 600, 400}},
        {"on no screen: the whole area", {-9000, -9000, 600, 400}, available},
        {"no size: the whole area", {100, 100, 0, 0}, available},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect fitted = FitOuterFrame(c.stored, available, screens);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_TRUE(available.contains(fitted));
    }
}

TEST(WindowGeometry, TheClientLiesInsideTheFrame) {
    const QRect outer(10, 20, 800, 600);
    const struct {
        QMargins frame;
        QRect client;
    } cases[] = {
        {{0, 0, 0, 0}, {10, 20, 800, 600}},
        {{4, 28, 4, 4}, {14, 48, 792, 568}},
        {{400, 300, 400, 300}, {410, 320, 1, 1}},  // never less than a pixel
    };
    for (const auto& c : cases) EXPECT_EQ(ClientOfFrame(outer, c.frame), c.client);
}

}  // namespace
}  // namespace k26
