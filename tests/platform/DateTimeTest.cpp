/*
 * Checks conversions between ticks, Unix milliseconds, calendar fields and text, and arithmetic
 * with time spans. The zone offset and the fixed clock are process-wide settings, so whatever sets
 * them here also resets them. Most expected texts show the kind as well: UTC times end in Z, local
 * and unspecified ones do not. Building a time outside the range throws, while shifting one past
 * the range stops at its end.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "platform/DateTime.h"
#include "platform/EngineException.h"
#include "platform/LocalTimeZone.h"
#include "platform/SystemClock.h"
#include "platform/TimeSpan.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::LocalTimeZone;
using Platform::TimeSpan;

// Pins the local zone to two hours ahead of UTC, so the expected texts do not depend on the
// machine, and gives the real zone back after each test.
class DateTimeTest : public ::testing::Test {
protected:
    DateTimeTest() { LocalTimeZone::setFixedOffset(std::chrono::hours(2)); }
    ~DateTimeTest() override { LocalTimeZone::setFixedOffset(std::nullopt); }
};

TEST_F(DateTimeTest, UnixMillisecondsMapToUtcTicksBothWaysAndRoundDownBeforeTheEpoch) {
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    // -1 has to land in the last millisecond of 1969, so the division must round down and not
    // toward zero. The last two cases are the ends of the supported range.
    for (const Case c : {Case{0, "1970-01-01T00:00:00.0000000Z"}, Case{1'700'000'000'123, "2023-11-14T22:13:20.1230000Z"},
                         Case{-1, "1969-12-31T23:59:59.9990000Z"},
                         Case{DateTime::kMinUnixMilliseconds, "0001-01-01T00:00:00.0000000Z"},
                         Case{DateTime::kMaxUnixMilliseconds, "9999-12-31T23:59:59.9990000Z"}}) {
        const DateTime utc = DateTime::fromUnixTimeMilliseconds(c.ms);
        EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
        EXPECT_EQ(utc.toString(), c.text);
        EXPECT_EQ(utc.toUnixTimeMilliseconds(), c.ms);
    }
    // Sub-millisecond ticks are dropped toward the past.
    EXPECT_EQ(DateTime(DateTime::kUnixEpochTicks - 1, DateTimeKind::Utc).toUnixTimeMilliseconds(), -1);
    // One millisecond past the last case above is refused, not clamped.
    EXPECT_THROW((void)DateTime::fromUnixTimeMilliseconds(DateTime::kMaxUnixMilliseconds + 1), Platform::EngineException);
    EXPECT_THROW((void)DateTime(-1), Platform::EngineException);
}

TEST_F(DateTimeTest, LocalAndUniversalTimeDifferByTheZoneOffsetAndKeepTheInstant) {
    const DateTime utc = DateTime::fromUnixTimeMilliseconds(0);
    const DateTime local = utc.toLocalTime();
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local.toString(), "1970-01-01T02:00:00.0000000");
    // The local clock shows 02:00, and taking off the two hours gives the epoch again.
    EXPECT_EQ(local.toUnixTimeMilliseconds(), 0);
    EXPECT_EQ(local.toUniversalTime().ticks(), utc.ticks());
    // An unspecified time is read as local time.
    EXPECT_EQ(DateTime(local.ticks()).toUnixTimeMilliseconds(), 0);
    // Conversions past the ends of the range stop there.
    EXPECT_EQ(DateTime(DateTime::kMaxTicks, DateTimeKind::Utc).toLocalTime().ticks(), DateTime::kMaxTicks);
    // Two hours before tick 0 would be negative, so the result stays at 0.
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).toUniversalTime().ticks(), 0);
}

TEST_F(DateTimeTest, CalendarComponentsRoundTripThroughTicks) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        const char* text;
    };
    // Covers both ends of the range, the epoch, a leap day, and the first of March in 2000, a
    // century year that is a leap year.
    for (const Case c : {Case{1, 1, 1, 0, 0, 0, 0, "0001-01-01T00:00:00.0000000"},
                         Case{1970, 1, 1, 0, 0, 0, 0, "1970-01-01T00:00:00.0000000"},
                         Case{2024, 2, 29, 23, 59, 58, 250, "2024-02-29T23:59:58.2500000"},
                         Case{2000, 3, 1, 12, 0, 0, 0, "2000-03-01T12:00:00.0000000"},
                         Case{9999, 12, 31, 23, 59, 59, 999, "9999-12-31T23:59:59.9990000"}}) {
        const DateTime t = DateTime::fromCalendar(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(t.toString(), c.text);
        EXPECT_EQ(t.year(), c.year);
        EXPECT_EQ(t.month(), c.month);
        EXPECT_EQ(t.day(), c.day);
        EXPECT_EQ(t.hour(), c.hour);
        EXPECT_EQ(t.minute(), c.minute);
        EXPECT_EQ(t.second(), c.second);
        EXPECT_EQ(t.millisecond(), c.millisecond);
    }
    EXPECT_EQ(DateTime::fromCalendar(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ticks(), DateTime::kUnixEpochTicks);
    // Year, month, day and hour: no leap day in 2023, no month 13, no year 0, no hour 24, and
    // April ends on the 30th.
    for (const auto& bad : {std::array{2023, 2, 29, 0}, std::array{2024, 13, 1, 0}, std::array{0, 1, 1, 0},
                            std::array{2024, 1, 1, 24}, std::array{2024, 4, 31, 0}})
        EXPECT_THROW((void)DateTime::fromCalendar(bad[0], bad[1], bad[2], bad[3]), Platform::EngineException);
}

TEST_F(DateTimeTest, DateKeepsTheKindAndDropsTheTimeOfDay) {
    const DateTime t = DateTime::fromCalendar(2026, 12, 27, 21, 30, 5, 0, DateTimeKind::Local);
    EXPECT_EQ(t.date().toString(), "2026-12-27T00:00:00.0000000");
    EXPECT_EQ(t.date().kind(), DateTimeKind::Local);
    // 21:30:05 is 77405 seconds after midnight.
    EXPECT_EQ(t.timeOfDay(), TimeSpan::fromSeconds(21 * 3600 + 30 * 60 + 5));
    // The local date is the date of the wall clock, not of UTC.
    Platform::SystemClock::setFixedUtcNow(DateTime::fromCalendar(2026, 12, 27, 23, 0, 0, 0, DateTimeKind::Utc));
    // 23:00 UTC on the 27th is 01:00 on the 28th in the pinned zone.
    EXPECT_EQ(Platform::SystemClock::today().toString(), "2026-12-28T00:00:00.0000000");
    EXPECT_EQ(Platform::SystemClock::today().kind(), DateTimeKind::Local);
    // The fixed clock would otherwise stay in force for later tests. The fixture resets just the
    // zone.
    Platform::SystemClock::setFixedUtcNow(std::nullopt);
}

// 2024 is a leap year, so the steps cross from February 28 to 29 and on to March 1. The last check
// gives the same ticks two different kinds: the instants are two hours apart, yet the difference
// is zero.
TEST_F(DateTimeTest, SpansShiftDatesAndDifferencesAreSpansWithoutZoneConversion) {
    const DateTime start = DateTime::fromCalendar(2024, 2, 28, 23, 0, 0, 0, DateTimeKind::Utc);
    DateTime later = start + TimeSpan::fromMinutes(90);
    EXPECT_EQ(later.toString(), "2024-02-29T00:30:00.0000000Z");
    EXPECT_EQ(later.kind(), DateTimeKind::Utc);
    EXPECT_EQ(later - start, TimeSpan::fromMinutes(90));
    EXPECT_EQ(start - later, -TimeSpan::fromMinutes(90));
    // 1800 seconds are the half hour past midnight, so the result is exactly the start of the
    // 29th.
    later -= TimeSpan::fromSeconds(1800);
    EXPECT_EQ(later.toString(), "2024-02-29T00:00:00.0000000Z");
    later += TimeSpan(TimeSpan::kTicksPerDay);
    EXPECT_EQ(later.toString(), "2024-03-01T00:00:00.0000000Z");
    // A difference looks at the ticks only, as comparisons do.
    EXPECT_EQ(DateTime(start.ticks(), DateTimeKind::Local) - start, TimeSpan());
}

TEST_F(DateTimeTest, SentinelsStayInRangeWhateverIsAdded) {
    EXPECT_EQ(DateTime::minValue().ticks(), 0);
    EXPECT_EQ(DateTime::maxValue().ticks(), DateTime::kMaxTicks);
    struct Case {
        DateTime from;
        TimeSpan span;
        std::int64_t ticks;
    };
    // The sum is clamped to the range from 0 to `kMaxTicks`. The extreme spans make sure the
    // clamping itself copes with very large values in both directions.
    for (const Case c : {Case{DateTime::maxValue(), TimeSpan::fromSeconds(1), DateTime::kMaxTicks},
                         Case{DateTime::maxValue(), TimeSpan::maxValue(), DateTime::kMaxTicks},
                         Case{DateTime::minValue(), TimeSpan::minValue(), 0},
                         Case{DateTime::minValue(), -TimeSpan::fromMinutes(1), 0},
                         Case{DateTime::minValue(), TimeSpan::maxValue(), DateTime::kMaxTicks},
                         Case{DateTime::maxValue(), TimeSpan::minValue(), 0}}) {
        EXPECT_EQ((c.from + c.span).ticks(), c.ticks);
    }
    // Subtracting a negative span moves forward, so this stops at the upper end.
    EXPECT_EQ((DateTime::maxValue() - TimeSpan::minValue()).ticks(), DateTime::kMaxTicks);
    // A difference is not cut short: it covers the whole range.
    EXPECT_EQ(DateTime::maxValue() - DateTime::minValue(), TimeSpan(DateTime::kMaxTicks));
}

}  // namespace
