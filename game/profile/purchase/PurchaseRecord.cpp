/*
 * Changes one subscription by replacement: the stored data is const and shared, so an edited copy
 * takes over the id's entry.
 */
#include "game/profile/purchase/PurchaseRecord.h"

namespace Brask::Quarvel {

void PurchaseRecord::UpdateSubscription(const std::string& id, const std::function<void(SubscriptionData&)>& action) {
    const auto found = subscriptionDictionary.find(id);
    SubscriptionData data = found == subscriptionDictionary.end() ? SubscriptionData{} : *found->second;
    action(data);
    subscriptionDictionary[id] = std::make_shared<const SubscriptionData>(data);
}

}  // namespace Brask::Quarvel
