/*
 * Checks how a time window is judged against the current time: whether it is active, how many
 * seconds remain and whether it is valid. The fixture pins clock and time zone, so the windows can
 * be built around an exact now.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "framework/host/time/SynchronizedTime.h"
#include "game/shell/time/ITimed.h"
#include "platform/LocalTimeZone.h"
#include "platform/SystemClock.h"

namespace {

using Brask::Quarvel::ITimedExtension;
using Platform::DateTime;
using Platform::TimeSpan;

struct Window {
    DateTime startTime;
    DateTime expiryTime;
};
// A plain struct with these two fields is enough to qualify, which is checked at compile time.
static_assert(Brask::Quarvel::ITimed<Window>);

class ITimedTest : public ::testing::Test {
protected:
    // The clock must be pinned before now is read, or the windows would be built around a
    // different instant from the one they are judged at.
    ITimedTest() {
        Brask::Quarvel::SynchronizedTime::resetForTests();
        Platform::LocalTimeZone::setFixedOffset(std::chrono::hours(0));
        Platform::SystemClock::setFixedUtcNow(DateTime::fromCalendar(2026, 3, 1, 12, 0));
        now = Brask::Quarvel::SynchronizedTime::now();
    }
    ~ITimedTest() override {
        Platform::SystemClock::setFixedUtcNow(std::nullopt);
        Platform::LocalTimeZone::setFixedOffset(std::nullopt);
    }

    DateTime now;
};

TEST_F(ITimedTest, ActiveStrictlyInsideAndRemainingSecondsSigned) {
    const TimeSpan minute = TimeSpan::fromMinutes(1);
    struct Case {
        Window window;
        bool active;
        double remaining;
        bool valid;
    };
    // Both ends are exclusive, so a window that starts or expires exactly now is inactive.
    // Remaining time looks at the expiry alone: the reversed window gives -60 like the expired
    // one, but only the reversed one is invalid. An empty window is valid.
    for (const Case c : {Case{{now - minute, now + minute}, true, 60.0, true},
                         Case{{now, now + minute}, false, 60.0, true},
                         Case{{now - minute, now}, false, 0.0, true},
                         Case{{now - TimeSpan::fromMinutes(2), now - minute}, false, -60.0, true},
                         Case{{now + minute, now - minute}, false, -60.0, false},
                         Case{{now, now}, false, 0.0, true}}) {
        EXPECT_EQ(ITimedExtension::isActive(c.window), c.active);
        EXPECT_DOUBLE_EQ(ITimedExtension::remainingSeconds(c.window), c.remaining);
        EXPECT_EQ(ITimedExtension::isValid(c.window), c.valid);
    }
}

}  // namespace
