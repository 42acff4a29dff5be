// The timer on the real event loop. QTimer restarts on every setInterval and
// fires on every pass of the loop at interval 0; the timer must do neither.
// Times are measured, and each check only needs the event loop to be late by
// less than the margin it names, so a busy machine does not make them fail.
#include "Platform_Test_Support.h"

namespace {

class Platform_Timer : public testing::Test {
protected:
    Platform_Timer() { Clock.start(); }

    // Ms since the start of the test at which each tick came.
    TNotify_Handler Recorder() {
        return [this] { Ticks.push_back(Clock.elapsed()); };
    }
    bool Wait_For_Ticks(std::size_t Count) {
        return QTest::qWaitFor([&] { return Ticks.size() >= Count; }, 5000);
    }

    QElapsedTimer Clock;
    std::vector<qint64> Ticks;
};

// Qt counts timers in whole milliseconds, so a tick may come up to 1 ms before
// the full interval as this test's clock measures it.
constexpr qint64 Rounding = 1;

TEST_F(Platform_Timer, Writing_The_Current_Values_Does_Not_Restart_The_Countdown) {
    TTimer Timer(nullptr, 200, true);
    Timer.OnTimer = Recorder();
    QTest::qWait(120);
    const qint64 Written_At = Clock.elapsed();
    Timer.Set_Interval(200);
    Timer.Set_Enabled(true);
    ASSERT_TRUE(Wait_For_Ticks(1));
    // A restarted countdown could not have ended before Written_At + 200.
    EXPECT_LT(Ticks.front(), Written_At + 200 - Rounding);
    EXPECT_EQ(Timer.Interval(), 200);
    EXPECT_TRUE(Timer.Enabled());
}

TEST_F(Platform_Timer, A_New_Interval_Or_Enabling_Again_Restarts_The_Countdown) {
    TTimer Timer(nullptr, 200, true);
    Timer.OnTimer = Recorder();
    QTest::qWait(120);
    Ticks.clear();  // a tick of the first countdown, had the loop been late
    const qint64 Changed_At = Clock.elapsed();
    Timer.Set_Interval(150);
    ASSERT_TRUE(Wait_For_Ticks(1));
    EXPECT_GE(Ticks.front(), Changed_At + 150 - Rounding);

    Timer.Set_Enabled(false);
    EXPECT_FALSE(Timer.Is_Ticking());
    Ticks.clear();
    QTest::qWait(200);
    EXPECT_TRUE(Ticks.empty());
    const qint64 Enabled_At = Clock.elapsed();
    Timer.Set_Enabled(true);
    ASSERT_TRUE(Wait_For_Ticks(1));
    EXPECT_GE(Ticks.front(), Enabled_At + 150 - Rounding);
}

TEST_F(Platform_Timer, Interval_0_Gives_No_Ticks_While_Staying_Enabled_Until_An_Interval_Is_Set_Again) {
    TTimer Timer(nullptr, 20, true);
    Timer.OnTimer = Recorder();
    Timer.Set_Interval(0);
    EXPECT_TRUE(Timer.Enabled());
    EXPECT_FALSE(Timer.Is_Ticking());
    QTest::qWait(150);
    EXPECT_TRUE(Ticks.empty());

    Timer.Set_Interval(20);
    EXPECT_TRUE(Timer.Is_Ticking());
    EXPECT_TRUE(Wait_For_Ticks(3));
}

TEST_F(Platform_Timer, A_Timer_Created_Disabled_Does_Not_Tick) {
    TTimer Timer(nullptr, 20, false);
    Timer.OnTimer = Recorder();
    EXPECT_FALSE(Timer.Is_Ticking());
    QTest::qWait(100);
    EXPECT_TRUE(Ticks.empty());
    Timer.Set_Enabled(true);
    EXPECT_TRUE(Wait_For_Ticks(2));
}

}  // namespace
