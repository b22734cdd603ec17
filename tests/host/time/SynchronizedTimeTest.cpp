#include <gtest/gtest.h>

#include <chrono>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "platform/LocalTimeZone.h"

namespace {

using Brask::Quarvel::SynchronizedTime;

TEST(SynchronizedTimeTest, UnixMillisecondsBecomeTheDevicesLocalTime) {
    Platform::LocalTimeZone::setFixedOffset(std::chrono::minutes(330));
    const auto local = SynchronizedTime::parseUnixTimestampToLocalTime(-1);
    EXPECT_EQ(local.kind(), Platform::DateTimeKind::Local);
    EXPECT_EQ(local.toString(), "1970-01-01T05:29:59.9990000");
    EXPECT_EQ(local.toUnixTimeMilliseconds(), -1);
    EXPECT_THROW((void)SynchronizedTime::parseUnixTimestampToLocalTime(Platform::DateTime::kMaxUnixMilliseconds + 1),
                 LumEngine::ArgumentOutOfRangeException);
    Platform::LocalTimeZone::setFixedOffset(std::nullopt);
}

}  // namespace
