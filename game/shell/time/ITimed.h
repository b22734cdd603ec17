#pragma once

#include <concepts>

#include "framework/host/time/SynchronizedTime.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel {

// Something that runs from `startTime` to `expiryTime`, both on the
// synchronised clock (an event, a subscription, a boost).
template <class T>
concept ITimed = requires(const T& timed) {
    { timed.startTime } -> std::convertible_to<Platform::DateTime>;
    { timed.expiryTime } -> std::convertible_to<Platform::DateTime>;
};

// The questions every timed thing answers alike.
class ITimedExtension {
public:
    ITimedExtension() = delete;

    // Whether the synchronised now lies strictly between start and expiry.
    template <ITimed T>
    [[nodiscard]] static bool isActive(const T& timed) {
        return SynchronizedTime::isBetween(timed.startTime, timed.expiryTime);
    }

    // Seconds until the expiry; negative once it has passed.
    template <ITimed T>
    [[nodiscard]] static double remainingSeconds(const T& timed) {
        return SynchronizedTime::timeUntil(timed.expiryTime).totalSeconds();
    }

    // Whether the start does not lie after the expiry.
    template <ITimed T>
    [[nodiscard]] static bool isValid(const T& timed) {
        return Platform::DateTime(timed.startTime) <= Platform::DateTime(timed.expiryTime);
    }
};

}  // namespace Brask::Quarvel
