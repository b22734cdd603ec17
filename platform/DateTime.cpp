#include "platform/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "platform/EngineException.h"
#include "platform/LocalTimeZone.h"

namespace Platform {

namespace {

[[nodiscard]] std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

[[nodiscard]] std::int64_t clampTicks(std::int64_t ticks) noexcept {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// Unix seconds of a time held in ticks (wall-clock or UTC alike).
[[nodiscard]] std::int64_t unixSecondsOf(std::int64_t ticks) noexcept {
    return floorDiv(ticks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw EngineException("Ticks must lie between 0001-01-01 and 9999-12-31");
}

DateTime DateTime::fromUnixTimeMilliseconds(std::int64_t ms) {
    if (ms < kMinUnixMilliseconds || ms > kMaxUnixMilliseconds)
        throw EngineException("Unix milliseconds must lie between 0001-01-01 and 9999-12-31");
    return DateTime(kUnixEpochTicks + ms * kTicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::toUnixTimeMilliseconds() const {
    return floorDiv(toUniversalTime().ticks_ - kUnixEpochTicks, kTicksPerMillisecond);
}

DateTime DateTime::toUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const auto offset = LocalTimeZone::offsetAtLocal(unixSecondsOf(ticks_)).count();
    return DateTime(clampTicks(ticks_ - offset * kTicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::toLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const DateTime utc = toUniversalTime();
    const auto offset = LocalTimeZone::offsetAtUtc(unixSecondsOf(utc.ticks_)).count();
    return DateTime(clampTicks(utc.ticks_ + offset * kTicksPerSecond), DateTimeKind::Local);
}

std::string DateTime::toString() const {
    // Civil date from days since 0001-01-01 (proleptic Gregorian).
    const std::int64_t days = ticks_ / (kTicksPerSecond * 86'400);
    const std::int64_t rest = ticks_ % (kTicksPerSecond * 86'400);
    const std::int64_t z = days + 306;  // shift to 0000-03-01
    const std::int64_t era = z / 146'097;
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    const std::int64_t seconds = rest / kTicksPerSecond;
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%07lld%s",
                  static_cast<long long>(year), static_cast<long long>(month), static_cast<long long>(day),
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60), static_cast<long long>(rest % kTicksPerSecond),
                  kind_ == DateTimeKind::Utc ? "Z" : "");
    return text;
}

}  // namespace Platform
