#include "platform/LocalTimeZone.h"

#include <atomic>
#include <ctime>

namespace Platform {

namespace {

std::atomic<bool> fixed{false};
std::atomic<std::int64_t> fixedSeconds{0};

[[nodiscard]] std::chrono::seconds machineOffset(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

std::chrono::seconds LocalTimeZone::offsetAtUtc(std::int64_t unixSeconds) {
    if (fixed.load()) return std::chrono::seconds(fixedSeconds.load());
    return machineOffset(unixSeconds);
}

std::chrono::seconds LocalTimeZone::offsetAtLocal(std::int64_t localSeconds) {
    if (fixed.load()) return std::chrono::seconds(fixedSeconds.load());
    // Guess the instant from the offset at the same number read as UTC, then
    // once more from the offset at that guess: this settles except in the
    // hour a clock change skips or repeats.
    const auto first = machineOffset(localSeconds - machineOffset(localSeconds).count());
    return machineOffset(localSeconds - first.count());
}

void LocalTimeZone::setFixedOffset(std::optional<std::chrono::seconds> offset) noexcept {
    fixedSeconds.store(offset ? offset->count() : 0);
    fixed.store(offset.has_value());
}

}  // namespace Platform
