/*
 * Turns a subscription into a fixed reward command; product ids are first resolved to the enum by
 * name, so both overloads share one table.
 */
#include "game/services/shop/SubscriptionInfoManager.h"

#include "framework/host/json/JsonTraits.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

std::string SubscriptionInfoManager::getReward(SubscriptionType type) {
    switch (type) {
        case SubscriptionType::DailyDelivery30DayNew: return "hardcurrency(Hard, 200)";
        case SubscriptionType::SmallDailyDelivery30DayNew: return "hardcurrency(Hard, 100)";
    }
    // Reached only by a value outside the named ones, such as a cast integer.
    return {};
}

std::string SubscriptionInfoManager::getReward(const std::string& productId) {
    const std::optional<SubscriptionType> type = Serialization::enumByName<SubscriptionType>(productId);
    if (!type) {
        Platform::Debug::logError("No subscription type is named " + productId);
        return {};
    }
    return getReward(*type);
}

}  // namespace Brask::Quarvel
