/*
 * Keeps one process-wide record of how far the device clock runs from the server's and answers
 * time queries from it. Data flows one way: synchronize stores the difference, convertToServerTime
 * subtracts it, and now, the interval checks and the day bounds all build on that subtraction. No
 * query checks initialized, so a caller that needs synchronised time must ask for it first.
 */
#include "framework/host/time/SynchronizedTime.h"

#include <string>

#include "framework/foundation/LumException.h"
#include "platform/SystemClock.h"

namespace Brask::Quarvel {

namespace {

struct ClockState {
    Platform::DateTime serverTime;
    Platform::TimeSpan offset;
    bool initialized = false;
};

ClockState& state() noexcept {
    static ClockState clock;
    return clock;
}

}  // namespace

Platform::DateTime SynchronizedTime::epoch() {
    return Platform::DateTime(Platform::DateTime::kUnixEpochTicks, Platform::DateTimeKind::Utc);
}

void SynchronizedTime::synchronize(Platform::DateTime serverUtc) {
    ClockState& clock = state();
    clock.serverTime = serverUtc;
    // Positive when the device runs ahead. With the device at 12:05 UTC and the server at 12:00
    // the offset is +5 minutes, so a local 14:05 converts to 14:00.
    clock.offset = Platform::SystemClock::utcNow() - serverUtc;
    clock.initialized = true;
}

Platform::DateTime SynchronizedTime::serverTime() noexcept { return state().serverTime; }

Platform::TimeSpan SynchronizedTime::offset() noexcept { return state().offset; }

bool SynchronizedTime::initialized() noexcept { return state().initialized; }

Platform::DateTime SynchronizedTime::now() { return convertToServerTime(Platform::SystemClock::now()); }

Platform::DateTime SynchronizedTime::convertToServerTime(Platform::DateTime local) noexcept {
    return local - state().offset;
}

Platform::DateTime SynchronizedTime::parseUnixTimestamp(std::int64_t ms) {
    if (ms < Platform::DateTime::kMinUnixMilliseconds || ms > Platform::DateTime::kMaxUnixMilliseconds)
        throw LumEngine::ArgumentOutOfRangeException("Unix timestamp out of range: " + std::to_string(ms));
    return Platform::DateTime::fromUnixTimeMilliseconds(ms);
}

Platform::DateTime SynchronizedTime::parseUnixTimestampToLocalTime(std::int64_t ms) {
    return parseUnixTimestamp(ms).toLocalTime();
}

bool SynchronizedTime::isBetween(Platform::DateTime start, Platform::DateTime end) {
    // Read once, so both comparisons judge the same instant. A start equal to or after end gives
    // false.
    const Platform::DateTime current = now();
    return start < current && current < end;
}

Platform::TimeSpan SynchronizedTime::timeSince(Platform::DateTime t) { return now() - t; }

Platform::TimeSpan SynchronizedTime::timeUntil(Platform::DateTime t) { return t - now(); }

Platform::DateTime SynchronizedTime::startOfDay() { return now().date(); }

Platform::DateTime SynchronizedTime::endOfDay() {
    return startOfDay() + Platform::TimeSpan(Platform::TimeSpan::kTicksPerDay);
}

void SynchronizedTime::resetForTests() noexcept { state() = ClockState{}; }

}  // namespace Brask::Quarvel
