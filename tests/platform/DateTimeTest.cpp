#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "platform/DateTime.h"
#include "platform/EngineException.h"
#include "platform/LocalTimeZone.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::LocalTimeZone;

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
    EXPECT_THROW((void)DateTime::fromUnixTimeMilliseconds(DateTime::kMaxUnixMilliseconds + 1), Platform::EngineException);
    EXPECT_THROW((void)DateTime(-1), Platform::EngineException);
}

TEST_F(DateTimeTest, LocalAndUniversalTimeDifferByTheZoneOffsetAndKeepTheInstant) {
    const DateTime utc = DateTime::fromUnixTimeMilliseconds(0);
    const DateTime local = utc.toLocalTime();
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local.toString(), "1970-01-01T02:00:00.0000000");
    EXPECT_EQ(local.toUnixTimeMilliseconds(), 0);
    EXPECT_EQ(local.toUniversalTime().ticks(), utc.ticks());
    // An unspecified time is read as local time.
    EXPECT_EQ(DateTime(local.ticks()).toUnixTimeMilliseconds(), 0);
    // Conversions past the ends of the range stop there.
    EXPECT_EQ(DateTime(DateTime::kMaxTicks, DateTimeKind::Utc).toLocalTime().ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).toUniversalTime().ticks(), 0);
}

}  // namespace
