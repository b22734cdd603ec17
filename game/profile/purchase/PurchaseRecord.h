#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <functional>
#include "game/profile/purchase/SubscriptionData.h"
#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/serialization/Dictionary.h"

namespace Brask::Quarvel {

// The player's purchases: bought multipliers, counts of limited products and
// subscriptions. Its dictionaries are changed in place.
struct PurchaseRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.PurchaseRecord";

    std::int32_t idleCashMultiplier = 0;
    std::int32_t incomeMultiplier = 0;
    Platform::Dictionary<std::string, std::int32_t> singlePurchaseItemsBought;
    Platform::Dictionary<std::string, std::shared_ptr<const SubscriptionData>> subscriptionDictionary;

    // Stores a changed copy of the id's data, or changed new data when the id
    // has none.
    void UpdateSubscription(const std::string& id, const std::function<void(SubscriptionData&)>& action);
};
LUM_RECORD(PurchaseRecord, PurchaseRecord::fullName, kGameLibrary, idleCashMultiplier, incomeMultiplier,
           singlePurchaseItemsBought, subscriptionDictionary)

}  // namespace Brask::Quarvel
