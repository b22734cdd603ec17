#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Platform {

// The device's time zone: how far its wall clock is ahead of UTC. The
// machine's zone unless a fixed offset is set (tests, or a program that
// knows the player's zone). Any thread.
class LocalTimeZone {
public:
    LocalTimeZone() = delete;

    // The offset in effect at the instant unixSeconds (seconds since
    // 1970-01-01 00:00:00 UTC).
    [[nodiscard]] static std::chrono::seconds offsetAtUtc(std::int64_t unixSeconds);
    // The offset in effect when the wall clock shows localSeconds (the local
    // time read as if it were UTC). A time skipped or repeated by a clock
    // change takes the offset of the instant just after it.
    [[nodiscard]] static std::chrono::seconds offsetAtLocal(std::int64_t localSeconds);

    // A fixed offset in place of the machine's zone; nothing restores it.
    static void setFixedOffset(std::optional<std::chrono::seconds> offset) noexcept;
};

}  // namespace Platform
