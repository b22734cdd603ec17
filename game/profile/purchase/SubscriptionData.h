#pragma once

#include <string_view>

#include "game/shell/data/GameTable.h"
#include "platform/DateTime.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The saved state of one subscription; a new one has never run and never
// been collected.
struct SubscriptionData {
    static constexpr std::string_view fullName = "Brask.Quarvel.SubscriptionData";

    bool isActive = false;
    Platform::DateTime endTime = Platform::DateTime::minValue();
    Platform::DateTime lastCollected = Platform::DateTime::maxValue();
    bool HasGivenFirstSubscribeItems = true;

    // Whether the subscription runs past `now`.
    [[nodiscard]] bool activeSubscription(Platform::DateTime now) const { return endTime > now; }

    friend bool operator==(const SubscriptionData&, const SubscriptionData&) = default;
};
LUM_RECORD(SubscriptionData, SubscriptionData::fullName, kGameLibrary, isActive, endTime, lastCollected,
           HasGivenFirstSubscribeItems)

}  // namespace Brask::Quarvel
