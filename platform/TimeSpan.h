#pragma once

#include <compare>
#include <cstdint>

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

    friend constexpr bool operator==(TimeSpan, TimeSpan) noexcept = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) noexcept = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Platform
