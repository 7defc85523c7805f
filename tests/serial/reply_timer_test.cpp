/*
 * Tests ReplyTimer as a one-shot timer run by the Qt event loop. SetEnabled(true) arms it, and one
 * Timer signal follows after the interval. The timer already reads as disabled when the handler
 * runs, so a handler may arm it again. With a zero interval it stays armed but silent until
 * SetInterval gives it one, and disarming before it expires drops the tick.
 */
#include "platform/reply_timer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt/waits.h"

namespace k26 {
namespace {

using test::kWaitDeadlineMs;

TEST(ReplyTimerTest, TicksOnceAndIsDisabledBeforeItsHandlerRuns) {
    ReplyTimer timer(50);
    EXPECT_FALSE(timer.Enabled());
    std::vector<bool> enabledInHandler;
    QObject::connect(&timer, &ReplyTimer::Timer, [&] { enabledInHandler.push_back(timer.Enabled()); });

    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !enabledInHandler.empty(); }, kWaitDeadlineMs));
    // The extra 300 ms is six intervals of 50 ms, room enough for a repeating timer to tick again,
    // so a count of one shows it is one-shot.
    QTest::qWait(300);
    ASSERT_EQ(enabledInHandler.size(), 1u) << "a one-shot timer ticked again";
    EXPECT_FALSE(enabledInHandler[0]);
    EXPECT_FALSE(timer.Enabled());
}

TEST(ReplyTimerTest, HandlerCanArmItAgain) {
    ReplyTimer timer(30);
    int ticks = 0;
    QObject::connect(&timer, &ReplyTimer::Timer, [&] {
        // It is armed again after ticks 1 and 2 only; the third tick leaves it off, so the 200 ms
        // wait below must see no fourth.
        if (++ticks < 3) timer.SetEnabled(true);
    });
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 3; }, kWaitDeadlineMs));
    QTest::qWait(200);
    EXPECT_EQ(ticks, 3);
}

TEST(ReplyTimerTest, NeverTicksWhenDisarmedOrWithoutInterval) {
    ReplyTimer disarmed(50);
    ReplyTimer noInterval(0);
    QSignalSpy disarmedSpy(&disarmed, &ReplyTimer::Timer);
    QSignalSpy noIntervalSpy(&noInterval, &ReplyTimer::Timer);

    disarmed.SetEnabled(true);
    disarmed.SetEnabled(false);
    noInterval.SetEnabled(true);
    QTest::qWait(300);
    EXPECT_EQ(disarmedSpy.count(), 0);
    EXPECT_EQ(noIntervalSpy.count(), 0);
    // With interval 0 the timer counts as enabled yet never fires, so being enabled does not mean
    // a tick is coming.
    EXPECT_TRUE(noInterval.Enabled());

    // An interval given later starts it.
    noInterval.SetInterval(30);
    EXPECT_TRUE(noIntervalSpy.wait(kWaitDeadlineMs));
    EXPECT_EQ(noIntervalSpy.count(), 1);
}

}  // namespace
}  // namespace k26
