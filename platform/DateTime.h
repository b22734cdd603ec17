#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Whether a date and time is in UTC, in the device's local time, or unsaid
// (converted as local time).
enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time as the platform keeps it: 100-nanosecond ticks since
// 0001-01-01 00:00:00 and a kind. Comparisons look at the ticks only, as the
// platform's do; compare `toUniversalTime()` to compare instants.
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

    // The UTC time ms milliseconds after the Unix epoch. Throws EngineException
    // outside kMinUnixMilliseconds to kMaxUnixMilliseconds.
    [[nodiscard]] static DateTime fromUnixTimeMilliseconds(std::int64_t ms);
    // Whole milliseconds since the Unix epoch of the UTC instant (rounded
    // down; an unspecified time counts as local).
    [[nodiscard]] std::int64_t toUnixTimeMilliseconds() const;

    [[nodiscard]] std::int64_t ticks() const noexcept { return ticks_; }
    [[nodiscard]] DateTimeKind kind() const noexcept { return kind_; }

    // The same instant in UTC, or in the device's local time (LocalTimeZone);
    // a result past either end of the range is held at that end.
    [[nodiscard]] DateTime toUniversalTime() const;
    [[nodiscard]] DateTime toLocalTime() const;

    // "yyyy-MM-ddTHH:mm:ss.fffffff", with "Z" for UTC.
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) noexcept { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Platform
