#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace Platform {

// A signed length of time in 100-nanosecond ticks, with the platform's
// components: whole days, then the hours, minutes, seconds and milliseconds
// left over (each truncated toward zero, so a negative span has negative
// components).
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}

    // The longest spans either way; sums and differences stop at them.
    [[nodiscard]] static constexpr TimeSpan minValue() noexcept {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    [[nodiscard]] static constexpr TimeSpan maxValue() noexcept {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }

    // Spans of a number of units, rounded to the nearest whole millisecond
    // (halves away from zero), as the platform's factories do. Throws
    // EngineException for NaN and for spans beyond minValue to maxValue.
    // The general text form: [-][d.]hh:mm:ss[.fffffff].
    [[nodiscard]] std::string toString() const;

    [[nodiscard]] static TimeSpan fromMilliseconds(double milliseconds);
    [[nodiscard]] static TimeSpan fromSeconds(double seconds);
    [[nodiscard]] static TimeSpan fromMinutes(double minutes);
    [[nodiscard]] static TimeSpan fromHours(double hours);
    [[nodiscard]] static TimeSpan fromDays(double days);

    [[nodiscard]] constexpr std::int64_t ticks() const noexcept { return ticks_; }
    [[nodiscard]] constexpr std::int64_t days() const noexcept { return ticks_ / kTicksPerDay; }
    [[nodiscard]] constexpr std::int32_t hours() const noexcept {
        return static_cast<std::int32_t>(ticks_ / kTicksPerHour % 24);
    }
    [[nodiscard]] constexpr std::int32_t minutes() const noexcept {
        return static_cast<std::int32_t>(ticks_ / kTicksPerMinute % 60);
    }
    [[nodiscard]] constexpr std::int32_t seconds() const noexcept {
        return static_cast<std::int32_t>(ticks_ / kTicksPerSecond % 60);
    }
    [[nodiscard]] constexpr std::int32_t milliseconds() const noexcept {
        return static_cast<std::int32_t>(ticks_ / kTicksPerMillisecond % 1000);
    }
    [[nodiscard]] constexpr double totalSeconds() const noexcept {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerSecond);
    }
    // The whole span in one unit, with the fraction.
    [[nodiscard]] constexpr double totalMilliseconds() const noexcept {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerMillisecond);
    }
    [[nodiscard]] constexpr double totalMinutes() const noexcept {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerMinute);
    }
    [[nodiscard]] constexpr double totalHours() const noexcept {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerHour);
    }
    [[nodiscard]] constexpr double totalDays() const noexcept {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerDay);
    }

    // Sums, differences and negation saturate at minValue and maxValue
    // instead of wrapping.
    [[nodiscard]] friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) noexcept {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) return b.ticks_ > 0 ? maxValue() : minValue();
        return TimeSpan(sum);
    }
    [[nodiscard]] friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) noexcept {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) return b.ticks_ < 0 ? maxValue() : minValue();
        return TimeSpan(difference);
    }
    [[nodiscard]] constexpr TimeSpan operator-() const noexcept { return TimeSpan() - *this; }
    constexpr TimeSpan& operator+=(TimeSpan other) noexcept { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) noexcept { return *this = *this - other; }

    friend constexpr bool operator==(TimeSpan, TimeSpan) noexcept = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) noexcept = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Platform
