/*
 * Converts between tick counts, calendar fields, Unix time and text, and moves times between UTC
 * and the device's zone. Calendar work goes through two inverse helpers that turn ticks into a
 * civil date and a date into a day count. Zone conversions look an offset up in Unix seconds,
 * apply it in ticks and clamp the result. Together with the range checks this keeps ticks between
 * 0 and kMaxTicks, which the unsigned-style divisions in the field getters rely on.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "platform/EngineException.h"
#include "platform/LocalTimeZone.h"

namespace Platform {

namespace {

// Division that rounds toward negative infinity, where C++ rounds toward zero. For example -1 /
// 1000 gives q = 0 with a remainder and differing signs, so the result is -1. Times before 1970
// need this.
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

struct Civil {
    std::int32_t year;
    std::int32_t month;
    std::int32_t day;
};

[[nodiscard]] constexpr bool isLeapYear(std::int64_t year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must already lie in 1 to 12, because it indexes the table directly.
[[nodiscard]] constexpr std::int32_t daysInMonth(std::int64_t year, std::int32_t month) noexcept {
    constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Civil date of the day holding ticks, and days since 0001-01-01 of a civil
// date (proleptic Gregorian, counted from 0000-03-01 so leap days end a year).
[[nodiscard]] Civil civilOf(std::int64_t ticks) noexcept {
    // Day 0 of the ticks is 306 days after 0000-03-01, the ten months from March to December. With
    // ticks 0, z is 306, doy is 306 and mp is 10, which comes out as 0001-01-01.
    const std::int64_t z = ticks / (DateTime::kTicksPerSecond * 86'400) + 306;
    // The calendar repeats every 400 years, or 146'097 days, so the rest works within one such
    // era.
    const std::int64_t era = z / 146'097;
    const std::int64_t doe = z - era * 146'097;
    // The corrections take leap days out before dividing by 365. On an era's last day, 146'096 -
    // 100 + 4 - 1 = 145'999 gives year 399, where plain division would give 400.
    const std::int64_t yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and each run of five from there has 153 days.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began in March, so they belong to the next civil
    // year.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
}

// Inverse of civilOf for years from 1 on. For 1970-01-01 the shifted year is 1969, era is 4, yoe
// 369, doy 306 and doe 135'080, so the result is 584'388 + 135'080 - 306 = 719'162 days.
[[nodiscard]] std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) noexcept {
    if (month <= 2) --year;
    const std::int64_t era = year / 400;
    const std::int64_t yoe = year - era * 400;
    const std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 306;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw EngineException("Ticks must lie between 0001-01-01 and 9999-12-31");
}

DateTime DateTime::fromUnixTimeMilliseconds(std::int64_t ms) {
    // Checked before the multiplication, so the product cannot overflow int64.
    if (ms < kMinUnixMilliseconds || ms > kMaxUnixMilliseconds)
        throw EngineException("Unix milliseconds must lie between 0001-01-01 and 9999-12-31");
    return DateTime(kUnixEpochTicks + ms * kTicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::toUnixTimeMilliseconds() const {
    // Rounding down puts a time half a millisecond before the epoch at -1, not 0.
    return floorDiv(toUniversalTime().ticks_ - kUnixEpochTicks, kTicksPerMillisecond);
}

DateTime DateTime::toUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The UTC instant is not known yet, so the offset is looked up by the wall-clock seconds.
    const auto offset = LocalTimeZone::offsetAtLocal(unixSecondsOf(ticks_)).count();
    return DateTime(clampTicks(ticks_ - offset * kTicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::toLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // An unspecified time also takes this route: it is read as local, turned into UTC, then given
    // the offset for that instant.
    const DateTime utc = toUniversalTime();
    const auto offset = LocalTimeZone::offsetAtUtc(unixSecondsOf(utc.ticks_)).count();
    return DateTime(clampTicks(utc.ticks_ + offset * kTicksPerSecond), DateTimeKind::Local);
}

DateTime DateTime::maxValue() noexcept { return DateTime(kMaxTicks); }

DateTime DateTime::fromCalendar(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                                std::int32_t minute, std::int32_t second, std::int32_t millisecond,
                                DateTimeKind kind) {
    // The month test comes before daysInMonth, and short-circuiting keeps a bad month from
    // reaching its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw EngineException("The year, month and day do not make a date");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw EngineException("The hour, minute, second and millisecond do not make a time of day");
    const std::int64_t seconds = ((daysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60 + second;
    return DateTime(seconds * kTicksPerSecond + millisecond * kTicksPerMillisecond, kind);
}

std::int32_t DateTime::year() const noexcept { return civilOf(ticks_).year; }
std::int32_t DateTime::month() const noexcept { return civilOf(ticks_).month; }
std::int32_t DateTime::day() const noexcept { return civilOf(ticks_).day; }
std::int32_t DateTime::hour() const noexcept { return static_cast<std::int32_t>(ticks_ / (3'600 * kTicksPerSecond) % 24); }
std::int32_t DateTime::minute() const noexcept { return static_cast<std::int32_t>(ticks_ / (60 * kTicksPerSecond) % 60); }
std::int32_t DateTime::second() const noexcept { return static_cast<std::int32_t>(ticks_ / kTicksPerSecond % 60); }
std::int32_t DateTime::millisecond() const noexcept {
    return static_cast<std::int32_t>(ticks_ / kTicksPerMillisecond % 1'000);
}

DateTime DateTime::date() const noexcept {
    // Copying the whole value first keeps the kind; only the ticks change.
    DateTime midnight = *this;
    midnight.ticks_ -= ticks_ % kTicksPerDay;
    return midnight;
}

DateTime DateTime::shifted(TimeSpan span) const noexcept {
    DateTime moved = *this;
    // Both lie within int64 here: ticks_ <= kMaxTicks and the span is clamped first.
    const std::int64_t delta = std::clamp<std::int64_t>(span.ticks(), -kMaxTicks, kMaxTicks);
    moved.ticks_ = clampTicks(ticks_ + delta);
    return moved;
}

std::string DateTime::toString() const {
    const Civil civil = civilOf(ticks_);
    const std::int64_t rest = ticks_ % kTicksPerDay;
    const std::int64_t seconds = rest / kTicksPerSecond;
    char text[96];
    // The fraction is the ticks left within the second, padded to seven digits: 15'000'000 ticks
    // print as 0001-01-01T00:00:01.5000000. Local and unspecified times both get no suffix.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02lld:%02lld:%02lld.%07lld%s", civil.year, civil.month,
                  civil.day, static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60), static_cast<long long>(rest % kTicksPerSecond),
                  kind_ == DateTimeKind::Utc ? "Z" : "");
    return text;
}

}  // namespace Platform
