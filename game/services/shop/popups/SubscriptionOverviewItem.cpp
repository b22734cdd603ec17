/*
 * Builds the view of one subscription from its product row, combined with the end time the user
 * profile holds for that product id.
 */
#include "game/services/shop/popups/SubscriptionOverviewItem.h"

#include <string>

#include <fmt/format.h>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {

std::shared_ptr<SubscriptionOverviewItem> SubscriptionOverviewItem::create(const IapInfo& info) {
    auto item = std::make_shared<SubscriptionOverviewItem>();
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(item, item->icon_, std::string("icon"));
    item->icon_->setSpriteName(info.spriteName);
    item->set("name", info.displayNameKey.localized());
    const Platform::DateTime end = UserProfileController::instance().GetSubscriptionEndTime(info.productId).toLocalTime();
    // Month first with zero padding, whatever the player's language: 5 March 2024 becomes
    // "03/05/2024".
    item->set("date", fmt::format("{:02}/{:02}/{:04}", end.month(), end.day(), end.year()));
    item->set("description", info.displayDescriptionKey.localized());
    return item;
}

}  // namespace Brask::Quarvel
