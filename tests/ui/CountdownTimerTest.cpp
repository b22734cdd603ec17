/*
 * Checks which values the two countdown elements publish, and in what order, when they are
 * started, paused, reset or given an end time. The elements don't count down by themselves here:
 * they store a duration, a running flag and an end time, and a MapShadow records each change. The
 * tests on end times fix the clock and the local offset, both shared static state, to get exact
 * results.
 */
#include <gtest/gtest.h>

#include "framework/ui/element/ElementValues.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "framework/ui/timer/DateTimeTimer.h"
#include "platform/LocalTimeZone.h"
#include "platform/SystemClock.h"
#include "tests/support/MapShadow.h"
#include "tests/ui/ElementTestSupport.h"

namespace {

using namespace LumHost::UI;
using LumEngine::Dynamic;
using Lines = std::vector<std::string>;
using Shadow = LumTest::MapShadow<std::string, Dynamic>;

TEST(CountdownTimerTest, PublishesItsDurationAndRunningFlag) {
    EXPECT_EQ(CountdownTimer().get("countdownEnable"), Dynamic(false));
    EXPECT_FALSE(CountdownTimer().containsKey("countdown"));
    EXPECT_EQ(CountdownTimer(1.5f).get("countdown"), Dynamic(1.5));

    auto timer = CountdownTimer::create();
    Shadow shadow(timer);
    timer->start(30.0);
    timer->pause();
    timer->setTimer(10.0);
    timer->start();
    timer->reset();
    timer->updateRemaining(4.0);
    // An added key reads "+key:value" and a changed one "=key:new<old". Starting with a duration
    // writes the duration before the flag. Reset writes 10 over 10, so a change is reported even
    // for an equal value, and only then clears the flag. The last line adds the remaining time and
    // leaves the duration at 10.
    EXPECT_EQ(shadow.trail(), (Lines{"+countdown:30", "=countdownEnable:True<False", "=countdownEnable:False<True",
                                     "=countdown:10<30", "=countdownEnable:True<False", "=countdown:10<10",
                                     "=countdownEnable:False<True", "+remaining:4"}));
    EXPECT_EQ(timer->duration(), 10.0);
    EXPECT_FALSE(timer->active());
}

TEST(CountdownTimerTest, CallbacksReadWhatTheBinderPasses) {
    auto timer = CountdownTimer::create();
    int timeUps = 0;
    std::vector<float> changes;
    timer->setTimeUpCallback([&] { ++timeUps; });
    timer->setTimeChangeCallback([&](float seconds) { changes.push_back(seconds); });
    UiTest::fire(*timer, "timeUpCallback", {Dynamic(1)});
    UiTest::fire(*timer, "timeChangeCallback", {Dynamic(2.5f)});
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(changes, std::vector<float>{2.5f});

    timer->setTimerFormatter([](const Platform::TimeSpan& span) { return span.minutes() > 0 ? "MM:SS" : "SS"; });
    const auto formatter = timer->get("timeFormatter").as<std::shared_ptr<const CountdownTimer::Formatter>>();
    // Ninety seconds is one minute and thirty seconds, so minutes() is 1 and the longer format is
    // chosen.
    EXPECT_EQ((*formatter)(Platform::TimeSpan(90 * Platform::TimeSpan::kTicksPerSecond)), "MM:SS");
}

// The overrides are static and outlive a test, so the destructor clears both even when a check has
// failed.
class DateTimeTimerTest : public ::testing::Test {
protected:
    DateTimeTimerTest() {
        Platform::LocalTimeZone::setFixedOffset(std::chrono::hours(2));
        Platform::SystemClock::setFixedUtcNow(Platform::DateTime::fromUnixTimeMilliseconds(1'700'000'000'000));
    }
    ~DateTimeTimerTest() override {
        Platform::SystemClock::setFixedUtcNow(std::nullopt);
        Platform::LocalTimeZone::setFixedOffset(std::nullopt);
    }
};

TEST_F(DateTimeTimerTest, StartStampsTheLocalEndOfTheDuration) {
    auto timer = DateTimeTimer::create();
    EXPECT_EQ(timer->get("countdown"), Dynamic(0.0));
    timer->setTimer(90.0);
    timer->start();
    const auto end = unboxed<Platform::DateTime>(timer->get("dateTimeValue"));
    // The clock is fixed, so this second reading equals the one taken inside start, and the end is
    // exactly 90 seconds later.
    EXPECT_EQ(end, Platform::DateTime(Platform::SystemClock::now().ticks() + 90 * Platform::DateTime::kTicksPerSecond));
    EXPECT_EQ(end.kind(), Platform::DateTimeKind::Local);
    EXPECT_TRUE(timer->active());
}

TEST_F(DateTimeTimerTest, StartWithAnEndPublishesItThenRuns) {
    auto timer = DateTimeTimer::create();
    Shadow shadow(timer);
    const Platform::DateTime finish(Platform::DateTime::kUnixEpochTicks);
    timer->start(finish);
    EXPECT_EQ(unboxed<Platform::DateTime>(timer->get("dateTimeValue")), finish);
    // An ASSERT, because the next line indexes the second entry. The first is the end time,
    // checked by value above.
    ASSERT_EQ(shadow.trail().size(), 2u);
    EXPECT_EQ(shadow.trail()[1], "=countdownEnable:True<False");
}

TEST_F(DateTimeTimerTest, AnEndBeyondTheCalendarIsHeldAtItsEnd) {
    auto timer = DateTimeTimer::create();
    timer->start(1e30);
    // The huge duration must stop at the largest tick value and not overflow.
    EXPECT_EQ(unboxed<Platform::DateTime>(timer->get("dateTimeValue")).ticks(), Platform::DateTime::kMaxTicks);
}

}  // namespace
