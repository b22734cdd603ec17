/*
 * Builds time spans from fractional units and writes them as text. The factories share one
 * conversion that rounds to milliseconds and refuses what the tick count cannot hold; formatting
 * works on the unsigned magnitude and puts the sign back in front.
 */
#include "platform/TimeSpan.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "platform/EngineException.h"

namespace Platform {

namespace {

// The platform rounds to whole milliseconds before scaling to ticks.
[[nodiscard]] TimeSpan interval(double value, double millisecondsPerUnit) {
    // NaN would pass both limit comparisons below and reach the integer cast.
    if (std::isnan(value)) throw EngineException("A time span cannot be NaN");
    // The cast below truncates toward zero, so adding half a unit away from zero rounds: 1.5
    // becomes 2.0 and gives 2 ms, -1.5 gives -2 ms.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // A limit in whole milliseconds, so the multiplication back to ticks cannot overflow.
    constexpr double kLimit = static_cast<double>(TimeSpan::maxValue().ticks() / TimeSpan::kTicksPerMillisecond);
    if (milliseconds > kLimit || milliseconds < -kLimit) throw EngineException("A time span is too long");
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::fromMilliseconds(double milliseconds) { return interval(milliseconds, 1.0); }
TimeSpan TimeSpan::fromSeconds(double seconds) { return interval(seconds, 1'000.0); }
TimeSpan TimeSpan::fromMinutes(double minutes) { return interval(minutes, 60'000.0); }
TimeSpan TimeSpan::fromHours(double hours) { return interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::fromDays(double days) { return interval(days, 86'400'000.0); }

std::string TimeSpan::toString() const {
    const bool negative = ticks_ < 0;
    // Subtracts in unsigned arithmetic because the lowest tick count has no positive counterpart
    // in 64 signed bits.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const auto perSecond = static_cast<std::uint64_t>(kTicksPerSecond);
    const std::uint64_t seconds = magnitude / perSecond;
    const std::uint64_t fraction = magnitude % perSecond;
    std::string text = negative ? "-" : "";
    char part[32];
    // Days appear only when there are some: 90061.5 seconds gives "1.01:01:01.5000000".
    if (const std::uint64_t days = seconds / 86400; days > 0) {
        std::snprintf(part, sizeof part, "%" PRIu64 ".", days);
        text += part;
    }
    std::snprintf(part, sizeof part, "%02" PRIu64 ":%02" PRIu64 ":%02" PRIu64, seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    text += part;
    if (fraction != 0) {
        std::snprintf(part, sizeof part, ".%07" PRIu64, fraction);
        text += part;
    }
    return text;
}

}  // namespace Platform
