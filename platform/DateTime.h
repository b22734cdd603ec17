#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/TimeSpan.h"

namespace Platform {

// Whether a date and time is in UTC, in the device's local time, or unsaid
// (converted as local time).
enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time as the platform keeps it: 100-nanosecond ticks since
// 0001-01-01 00:00:00 and a kind. Comparisons, differences and sums look at
// the ticks only, as the platform's do; compare `toUniversalTime()` to compare
// instants.
class DateTime {
public:
    static constexpr std::string_view fullName = "System.DateTime";

    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMinUnixMilliseconds = -62'135'596'800'000;
    static constexpr std::int64_t kMaxUnixMilliseconds = 253'402'300'799'999;

    // 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() noexcept = default;
    // Throws EngineException for ticks outside 0 to kMaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    // The earliest and latest dates (unspecified), used as "never" and
    // "forever"; a sum or difference with a span stops at them.
    [[nodiscard]] static DateTime minValue() noexcept { return DateTime(); }
    [[nodiscard]] static DateTime maxValue() noexcept;

    // The date and time of the proleptic Gregorian calendar. Throws
    // EngineException for a year outside 1 to 9999 or a component outside its
    // range (month 1 to 12, day within the month, hour 0 to 23, minute and
    // second 0 to 59, millisecond 0 to 999).
    [[nodiscard]] static DateTime fromCalendar(std::int32_t year, std::int32_t month, std::int32_t day,
                                               std::int32_t hour = 0, std::int32_t minute = 0,
                                               std::int32_t second = 0, std::int32_t millisecond = 0,
                                               DateTimeKind kind = DateTimeKind::Unspecified);

    // The UTC time ms milliseconds after the Unix epoch. Throws EngineException
    // outside kMinUnixMilliseconds to kMaxUnixMilliseconds.
    [[nodiscard]] static DateTime fromUnixTimeMilliseconds(std::int64_t ms);
    // Whole milliseconds since the Unix epoch of the UTC instant (rounded
    // down; an unspecified time counts as local).
    [[nodiscard]] std::int64_t toUnixTimeMilliseconds() const;

    [[nodiscard]] std::int64_t ticks() const noexcept { return ticks_; }
    [[nodiscard]] DateTimeKind kind() const noexcept { return kind_; }

    // Calendar components of the ticks as they stand (no zone conversion).
    [[nodiscard]] std::int32_t year() const noexcept;
    [[nodiscard]] std::int32_t month() const noexcept;
    [[nodiscard]] std::int32_t day() const noexcept;
    [[nodiscard]] std::int32_t hour() const noexcept;
    [[nodiscard]] std::int32_t minute() const noexcept;
    [[nodiscard]] std::int32_t second() const noexcept;
    [[nodiscard]] std::int32_t millisecond() const noexcept;
    // Midnight at the start of this date, of the same kind: the local date
    // of a local time.
    [[nodiscard]] DateTime date() const noexcept;
    // The time elapsed since that midnight.
    [[nodiscard]] TimeSpan timeOfDay() const noexcept { return TimeSpan(ticks_ % kTicksPerDay); }

    // The same instant in UTC, or in the device's local time (LocalTimeZone);
    // a result past either end of the range is held at that end.
    [[nodiscard]] DateTime toUniversalTime() const;
    [[nodiscard]] DateTime toLocalTime() const;

    // "yyyy-MM-ddTHH:mm:ss.fffffff", with "Z" for UTC.
    [[nodiscard]] std::string toString() const;

    // The time a span later or earlier, of the same kind; held at minValue or
    // maxValue instead of passing either, so a sentinel plus a span stays a
    // sentinel.
    [[nodiscard]] friend DateTime operator+(const DateTime& t, TimeSpan span) noexcept { return t.shifted(span); }
    [[nodiscard]] friend DateTime operator-(const DateTime& t, TimeSpan span) noexcept { return t.shifted(-span); }
    DateTime& operator+=(TimeSpan span) noexcept { return *this = shifted(span); }
    DateTime& operator-=(TimeSpan span) noexcept { return *this = shifted(-span); }
    // The span from b to a by their ticks, whatever their kinds.
    [[nodiscard]] friend constexpr TimeSpan operator-(const DateTime& a, const DateTime& b) noexcept {
        return TimeSpan(a.ticks_ - b.ticks_);
    }

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ <=> b.ticks_; }

private:
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    [[nodiscard]] DateTime shifted(TimeSpan span) const noexcept;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Platform
