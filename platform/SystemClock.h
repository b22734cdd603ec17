#pragma once

#include <optional>

#include "platform/DateTime.h"

namespace Platform {

// The device's wall clock. Tests fix it to a chosen instant. Any thread.
class SystemClock {
public:
    SystemClock() = delete;

    // The current instant in UTC.
    [[nodiscard]] static DateTime utcNow();
    // The current instant in the device's local time.
    [[nodiscard]] static DateTime now();
    // Midnight of the device's local date now.
    [[nodiscard]] static DateTime today();

    // A fixed instant (its ticks read as UTC) in place of the machine's clock; none puts
    // the machine's clock back.
    static void setFixedUtcNow(std::optional<DateTime> utc);
};

}  // namespace Platform
