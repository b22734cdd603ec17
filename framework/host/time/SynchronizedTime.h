#pragma once

#include <cstdint>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// The one clock of the game: the device's local clock corrected by the
// offset between the device's UTC and the server's UTC at the last
// synchronisation, so a device clock set wrong does not move timers, day
// boundaries or offline income. Until the first synchronisation the offset is
// zero and the clock is the device's. Times stay in local time, so a clock
// change of the zone (daylight saving) moves `now` with the wall clock. Main
// thread only.
class SynchronizedTime {
public:
    SynchronizedTime() = delete;

    // 1970-01-01 00:00:00 UTC.
    [[nodiscard]] static Platform::DateTime epoch();

    // Records the server's UTC time `serverUtc` as just read and sets the
    // offset to the device's UTC now minus it. A failed time request never
    // calls it, so the offset stays as it was.
    static void synchronize(Platform::DateTime serverUtc);

    // The server time given to the last `synchronize` (the earliest date
    // before the first).
    [[nodiscard]] static Platform::DateTime serverTime() noexcept;
    // Device UTC minus server UTC at the last `synchronize`; zero before.
    [[nodiscard]] static Platform::TimeSpan offset() noexcept;
    // Whether `synchronize` was called.
    [[nodiscard]] static bool initialized() noexcept;

    // The device's local time now minus the offset: the server's time in the
    // device's zone.
    [[nodiscard]] static Platform::DateTime now();
    // A device-local time moved onto the synchronised clock.
    [[nodiscard]] static Platform::DateTime convertToServerTime(Platform::DateTime local) noexcept;

    // The Unix epoch plus ms milliseconds, in UTC. Throws
    // ArgumentOutOfRangeException for a time outside years 1 to 9999.
    [[nodiscard]] static Platform::DateTime parseUnixTimestamp(std::int64_t ms);
    // The Unix epoch plus ms milliseconds, in the device's local time.
    // Throws ArgumentOutOfRangeException for a time outside years 1 to 9999.
    [[nodiscard]] static Platform::DateTime parseUnixTimestampToLocalTime(std::int64_t ms);

    // Whether `now` lies strictly between start and end.
    [[nodiscard]] static bool isBetween(Platform::DateTime start, Platform::DateTime end);
    // `now` minus t: negative for a t still ahead.
    [[nodiscard]] static Platform::TimeSpan timeSince(Platform::DateTime t);
    // t minus `now`: negative for a t already past.
    [[nodiscard]] static Platform::TimeSpan timeUntil(Platform::DateTime t);
    // Midnight of the current local day on the synchronised clock, and the
    // midnight after it (24 hours later).
    [[nodiscard]] static Platform::DateTime startOfDay();
    [[nodiscard]] static Platform::DateTime endOfDay();

    // Test only: back to the unsynchronised clock of a fresh start.
    static void resetForTests() noexcept;
};

}  // namespace Brask::Quarvel
