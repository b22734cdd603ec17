#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace Brask::Quarvel {

// The device clock corrected by the server's time. For now only the
// conversion the framework needs; the game shell adds the clock itself.
class SynchronizedTime {
public:
    SynchronizedTime() = delete;

    // The Unix epoch plus ms milliseconds, in the device's local time.
    // Throws ArgumentOutOfRangeException for a time outside years 1 to 9999.
    [[nodiscard]] static Platform::DateTime parseUnixTimestampToLocalTime(std::int64_t ms);
};

}  // namespace Brask::Quarvel
