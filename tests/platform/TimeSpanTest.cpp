/*
 * Checks TimeSpan as a signed count of ticks, 10,000 to the millisecond: how the factories round,
 * how totals differ from components, and how arithmetic behaves at the ends of its range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/EngineException.h"
#include "platform/TimeSpan.h"

namespace {

using Platform::TimeSpan;

TEST(TimeSpanTest, FactoriesRoundToWholeMilliseconds) {
    struct Case {
        TimeSpan span;
        std::int64_t ticks;
    };
    // Halves round away from zero: 0.0005 s is half a millisecond and becomes 10,000 ticks, its
    // negative becomes -10,000, while 0.4 ms falls to 0.
    for (const Case c : {Case{TimeSpan::fromSeconds(1.5), 15'000'000}, Case{TimeSpan::fromSeconds(0.0004), 0},
                         Case{TimeSpan::fromSeconds(0.0005), 10'000}, Case{TimeSpan::fromSeconds(-0.0005), -10'000},
                         Case{TimeSpan::fromMinutes(5), 5 * TimeSpan::kTicksPerMinute},
                         Case{TimeSpan::fromMinutes(-0.5), -30 * TimeSpan::kTicksPerSecond},
                         Case{TimeSpan::fromHours(2), 2 * TimeSpan::kTicksPerHour},
                         Case{TimeSpan::fromDays(1), TimeSpan::kTicksPerDay},
                         Case{TimeSpan::fromMilliseconds(86'400'000), TimeSpan::kTicksPerDay}}) {
        EXPECT_EQ(c.span.ticks(), c.ticks);
    }
    // A double that is not a number or lies outside the tick range has no valid integer
    // conversion, so these factories throw.
    EXPECT_THROW((void)TimeSpan::fromSeconds(std::numeric_limits<double>::quiet_NaN()), Platform::EngineException);
    EXPECT_THROW((void)TimeSpan::fromDays(1e300), Platform::EngineException);
    EXPECT_THROW((void)TimeSpan::fromMinutes(-std::numeric_limits<double>::infinity()), Platform::EngineException);
}

TEST(TimeSpanTest, TotalsKeepTheFractionAndComponentsTruncate) {
    const TimeSpan span = TimeSpan::fromSeconds(-(90 * 60 + 30.25));
    EXPECT_DOUBLE_EQ(span.totalMinutes(), -(90.0 + 30.25 / 60));
    EXPECT_DOUBLE_EQ(span.totalHours(), -(90 * 60 + 30.25) / 3600);
    EXPECT_DOUBLE_EQ(span.totalMilliseconds(), -(90 * 60 + 30.25) * 1000);
    EXPECT_DOUBLE_EQ(TimeSpan::fromHours(36).totalDays(), 1.5);
    // The span is minus 1 h 30 min 30.25 s. Components cut toward zero and carry the sign, so the
    // hours are -1 and not -2.
    EXPECT_EQ(span.hours(), -1);
    EXPECT_EQ(span.minutes(), -30);
    EXPECT_EQ(span.seconds(), -30);
    EXPECT_EQ(span.milliseconds(), -250);
}

TEST(TimeSpanTest, ArithmeticSaturatesAtTheLongestSpans) {
    EXPECT_EQ(TimeSpan::fromMinutes(1) + TimeSpan::fromSeconds(30), TimeSpan::fromSeconds(90));
    EXPECT_EQ(TimeSpan::fromMinutes(1) - TimeSpan::fromSeconds(90), -TimeSpan::fromSeconds(30));
    // One tick past the end stays at the end; wrapping round would turn the longest span into a
    // negative one.
    EXPECT_EQ(TimeSpan::maxValue() + TimeSpan(1), TimeSpan::maxValue());
    EXPECT_EQ(TimeSpan::minValue() - TimeSpan(1), TimeSpan::minValue());
    // The exact result lies above the largest span, so it is clamped there, as is the negation
    // below.
    EXPECT_EQ(TimeSpan(1) - TimeSpan::minValue(), TimeSpan::maxValue());
    EXPECT_EQ(-TimeSpan::minValue(), TimeSpan::maxValue());
    TimeSpan total;
    total += TimeSpan::fromSeconds(2);
    total -= TimeSpan::fromSeconds(5);
    EXPECT_EQ(total, TimeSpan::fromSeconds(-3));
    EXPECT_LT(total, TimeSpan());
}

}  // namespace
