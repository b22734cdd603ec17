/*
 * Checks a static clock that corrects the device's time by an offset learned from a server time.
 * The clock's state, the device's UTC time and the time zone are all process-wide, so the fixture
 * sets them before each test and clears them afterwards. Tests move time only by setting the
 * device clock, never by waiting, which makes exact comparisons possible. Results of now are local
 * times, so a change of zone moves them just as a change of clock does.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "platform/LocalTimeZone.h"
#include "platform/SystemClock.h"

namespace {

using Brask::Quarvel::SynchronizedTime;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

// A device in UTC+2 whose clock reads 2026-06-15 10:00 UTC.
class SynchronizedTimeTest : public ::testing::Test {
protected:
    // Resetting first drops any offset left by an earlier test; the fixed zone and clock then make
    // each expected value a constant.
    SynchronizedTimeTest() {
        SynchronizedTime::resetForTests();
        Platform::LocalTimeZone::setFixedOffset(std::chrono::hours(2));
        setDeviceUtc(utc(2026, 6, 15, 10, 0));
    }
    // An empty optional removes the fixed value, so later tests in the same process do not inherit
    // this date or zone.
    ~SynchronizedTimeTest() override {
        SynchronizedTime::resetForTests();
        Platform::SystemClock::setFixedUtcNow(std::nullopt);
        Platform::LocalTimeZone::setFixedOffset(std::nullopt);
    }

    static DateTime utc(int year, int month, int day, int hour, int minute, int second = 0) {
        return DateTime::fromCalendar(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
    }
    static DateTime local(int year, int month, int day, int hour, int minute, int second = 0) {
        return DateTime::fromCalendar(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
    }
    static void setDeviceUtc(DateTime t) { Platform::SystemClock::setFixedUtcNow(t); }
};

// Before the first synchronisation the offset is zero, so 10:00 UTC in UTC+2 simply reads as 12:00
// local.
TEST_F(SynchronizedTimeTest, UnsynchronisedClockIsTheDevicesLocalTime) {
    EXPECT_FALSE(SynchronizedTime::initialized());
    EXPECT_EQ(SynchronizedTime::offset(), TimeSpan());
    EXPECT_EQ(SynchronizedTime::now(), local(2026, 6, 15, 12, 0));
    EXPECT_EQ(SynchronizedTime::now().kind(), DateTimeKind::Local);
}

TEST_F(SynchronizedTimeTest, SynchronisingCorrectsADeviceClockThatRunsFast) {
    // The device runs 2 hours fast: the server says 08:00 UTC.
    SynchronizedTime::synchronize(utc(2026, 6, 15, 8, 0));
    EXPECT_TRUE(SynchronizedTime::initialized());
    EXPECT_EQ(SynchronizedTime::serverTime(), utc(2026, 6, 15, 8, 0));
    // The offset is device time minus server time, 10:00 - 08:00 = 2 hours, and it is subtracted
    // from later readings: 12:00 local becomes 10:00.
    EXPECT_EQ(SynchronizedTime::offset(), TimeSpan::fromHours(2));
    EXPECT_EQ(SynchronizedTime::now(), local(2026, 6, 15, 10, 0));
    // The same subtraction applies to a given time instead of the current one: 13:30 - 2:00 =
    // 11:30.
    EXPECT_EQ(SynchronizedTime::convertToServerTime(local(2026, 6, 15, 13, 30)), local(2026, 6, 15, 11, 30));
    // The offset holds as the device clock moves on, until the next synchronisation.
    setDeviceUtc(utc(2026, 6, 15, 10, 5));
    // The device now reads 12:05 local, and the old offset of 2 hours still applies, which gives
    // 10:05.
    EXPECT_EQ(SynchronizedTime::now(), local(2026, 6, 15, 10, 5));
    SynchronizedTime::synchronize(utc(2026, 6, 15, 10, 6));
    // A slow device clock gives a negative offset: 10:05 - 10:06 = -1 minute. Subtracting it moves
    // 12:05 local forward to 12:06. The new offset replaces the old one and does not add to it.
    EXPECT_EQ(SynchronizedTime::offset(), -TimeSpan::fromMinutes(1));
    EXPECT_EQ(SynchronizedTime::now(), local(2026, 6, 15, 12, 6));
}

TEST_F(SynchronizedTimeTest, BetweenIsStrictAndSpansAreSignedAgainstNow) {
    // The device clock is fixed, so this value equals what later calls see; with a running clock
    // the edge cases below could not be hit exactly.
    const DateTime now = SynchronizedTime::now();
    const TimeSpan second = TimeSpan::fromSeconds(1);
    EXPECT_TRUE(SynchronizedTime::isBetween(now - second, now + second));
    // Both ends are exclusive, so a time equal to either bound is outside, and a range whose start
    // lies after its end contains nothing.
    EXPECT_FALSE(SynchronizedTime::isBetween(now, now + second));
    EXPECT_FALSE(SynchronizedTime::isBetween(now - second, now));
    EXPECT_FALSE(SynchronizedTime::isBetween(now + second, now - second));

    EXPECT_EQ(SynchronizedTime::timeSince(now - TimeSpan::fromMinutes(6)), TimeSpan::fromMinutes(6));
    const TimeSpan sinceFuture = SynchronizedTime::timeSince(now + TimeSpan::fromMinutes(10));
    EXPECT_EQ(sinceFuture, -TimeSpan::fromMinutes(10));
    // A stamp in the future gives a negative span, so a check for "at least 5 minutes ago" does
    // not pass for it.
    EXPECT_FALSE(sinceFuture >= TimeSpan::fromMinutes(5));
    EXPECT_EQ(SynchronizedTime::timeUntil(now + TimeSpan::fromMinutes(10)), TimeSpan::fromMinutes(10));
    // Sentinels stay in range: nothing is ever "until" past the end of time.
    EXPECT_GT(SynchronizedTime::timeUntil(DateTime::maxValue()), TimeSpan());
    // The smallest date must give a positive span too, not one that has wrapped round to a
    // negative value.
    EXPECT_GT(SynchronizedTime::timeSince(DateTime::minValue()), TimeSpan());
}

TEST_F(SynchronizedTimeTest, DayBoundariesAreLocalMidnightsOfTheSynchronisedClock) {
    // 22:00:01 UTC is 00:00:01 on the 16th in UTC+2.
    setDeviceUtc(utc(2026, 6, 15, 22, 0, 1));
    EXPECT_EQ(SynchronizedTime::startOfDay(), local(2026, 6, 16, 0, 0));
    // The end of the day is the next day's midnight and not the last moment of this one, so the
    // difference is a full 24 hours.
    EXPECT_EQ(SynchronizedTime::endOfDay(), local(2026, 6, 17, 0, 0));
    EXPECT_EQ(SynchronizedTime::endOfDay() - SynchronizedTime::startOfDay(), TimeSpan::fromHours(24));
    // A device clock 5 minutes fast is still on the 15th by the server's clock.
    SynchronizedTime::synchronize(utc(2026, 6, 15, 21, 55, 1));
    // The offset is 22:00:01 - 21:55:01 = 5 minutes. Local time falls from 00:00:01 on the 16th to
    // 23:55:01 on the 15th, and the start of the day moves back with it.
    EXPECT_EQ(SynchronizedTime::startOfDay(), local(2026, 6, 15, 0, 0));
}

TEST_F(SynchronizedTimeTest, ADaylightSavingFallBackLooksLikeTheClockGoingBack) {
    // Stamps are local time: when the zone falls back an hour, a stamp taken
    // just before lies ahead of `now` for the hour after.
    setDeviceUtc(utc(2026, 10, 25, 0, 59));
    const DateTime stamp = SynchronizedTime::now();
    setDeviceUtc(utc(2026, 10, 25, 1, 1));
    Platform::LocalTimeZone::setFixedOffset(std::chrono::hours(1));
    // The stamp is 00:59 UTC + 2 hours = 02:59 local, and now is 01:01 UTC + 1 hour = 02:01 local.
    // Two minutes have really passed, yet the span is -58 minutes.
    EXPECT_EQ(SynchronizedTime::timeSince(stamp), -TimeSpan::fromMinutes(58));
}

TEST_F(SynchronizedTimeTest, UnixMillisecondsAreUtcOrTheDevicesLocalTime) {
    struct Case {
        std::int64_t ms;
        const char* utcText;
        const char* localText;
    };
    // The cases cover the epoch, one full day later, and one millisecond before the epoch. The
    // last falls in 1969 in UTC but, two hours ahead, on the first day of 1970 in local time.
    for (const Case c : {Case{0, "1970-01-01T00:00:00.0000000Z", "1970-01-01T02:00:00.0000000"},
                         Case{86'400'000, "1970-01-02T00:00:00.0000000Z", "1970-01-02T02:00:00.0000000"},
                         Case{-1, "1969-12-31T23:59:59.9990000Z", "1970-01-01T01:59:59.9990000"}}) {
        const DateTime utcTime = SynchronizedTime::parseUnixTimestamp(c.ms);
        EXPECT_EQ(utcTime.toString(), c.utcText);
        EXPECT_EQ(utcTime.kind(), DateTimeKind::Utc);
        const DateTime localTime = SynchronizedTime::parseUnixTimestampToLocalTime(c.ms);
        EXPECT_EQ(localTime.toString(), c.localText);
        EXPECT_EQ(localTime.kind(), DateTimeKind::Local);
        // The way back takes the zone into account: the local reading is two hours ahead, yet it
        // returns the same milliseconds.
        EXPECT_EQ(localTime.toUnixTimeMilliseconds(), c.ms);
    }
    EXPECT_EQ(SynchronizedTime::parseUnixTimestamp(0), SynchronizedTime::epoch());
    // One step past each limit has to throw in both functions, so the limits themselves are the
    // last values in range.
    for (const std::int64_t bad : {DateTime::kMaxUnixMilliseconds + 1, DateTime::kMinUnixMilliseconds - 1}) {
        EXPECT_THROW((void)SynchronizedTime::parseUnixTimestamp(bad), LumEngine::ArgumentOutOfRangeException);
        EXPECT_THROW((void)SynchronizedTime::parseUnixTimestampToLocalTime(bad),
                     LumEngine::ArgumentOutOfRangeException);
    }
}

}  // namespace
