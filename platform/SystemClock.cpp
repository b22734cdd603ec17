/*
 * Tells the time from the machine's clock, or from a fixed instant held behind a mutex. Local time
 * and date derive from utcNow(), so fixing that instant changes all three.
 */
#include "platform/SystemClock.h"

#include <chrono>
#include <cstdint>
#include <mutex>

namespace Platform {

namespace {

// A function-local static is built on first use, so it is ready even during static initialisation
// elsewhere.
std::mutex& clockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<DateTime>& fixedUtc() {
    static std::optional<DateTime> fixed;
    return fixed;
}

}  // namespace

DateTime SystemClock::utcNow() {
    {
        const std::scoped_lock lock(clockMutex());
        // Keeps only the ticks, so the result is UTC whatever kind was set.
        if (fixedUtc()) return DateTime(fixedUtc()->ticks(), DateTimeKind::Utc);
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return DateTime::fromUnixTimeMilliseconds(static_cast<std::int64_t>(ms));
}

DateTime SystemClock::now() { return utcNow().toLocalTime(); }

DateTime SystemClock::today() { return now().date(); }

void SystemClock::setFixedUtcNow(std::optional<DateTime> utc) {
    const std::scoped_lock lock(clockMutex());
    fixedUtc() = utc;
}

}  // namespace Platform
