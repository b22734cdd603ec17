#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The two daily-delivery subscriptions; their names, in any letter case,
// are their product ids.
LUM_ENUM(SubscriptionType, std::int32_t, DailyDelivery30DayNew = 0, SmallDailyDelivery30DayNew = 1)

// The daily reward of each daily-delivery subscription, as a reward command.
class SubscriptionInfoManager {
public:
    SubscriptionInfoManager() = delete;

    // "hardcurrency(Hard, 200)" for DailyDelivery30DayNew, "hardcurrency(Hard,
    // 100)" for SmallDailyDelivery30DayNew, empty for any other value.
    [[nodiscard]] static std::string getReward(SubscriptionType type);
    // The same for the subscription named productId in any letter case; an id
    // that names none is logged as an error and gives the empty text.
    [[nodiscard]] static std::string getReward(const std::string& productId);
};

}  // namespace Brask::Quarvel
