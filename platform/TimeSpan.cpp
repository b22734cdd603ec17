#include "platform/TimeSpan.h"

#include <cmath>

#include "platform/EngineException.h"

namespace Platform {

namespace {

// The platform rounds to whole milliseconds before scaling to ticks.
[[nodiscard]] TimeSpan interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw EngineException("A time span cannot be NaN");
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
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

}  // namespace Platform
