/*
 * Shows a mission aid whose picture carries the cost text, and hides it once it is owned.
 */
#include "game/services/shop/items/MissionAidIAPItemUI.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {

void MissionAidIAPItemUI::mount(const std::shared_ptr<IAPItemUI>& self) {
    (void)LumEngine::observable::Observable::attachSubMap(self, buyButton(), std::string("icon"));
    IAPItemUI::mount(self);
    Refresh();
}

// Replaces the base version, so the text goes to the picture instead of the buy button.
void MissionAidIAPItemUI::SetContent() { icon()->set(costLabel, info.cost); }

void MissionAidIAPItemUI::OnIAPInitialized() { icon()->set(costLabel, shownPrice()); }

// Mount is the only caller in this class, so a later purchase shows after another call. For other
// products, 0 purchases shows the row and 1 hides it.
void MissionAidIAPItemUI::Refresh() {
    const UserProfileController& profile = UserProfileController::instance();
    setEnabled(info.productType == ProductType::Subscription ? !profile.IsSubscribing(info.productId)
                                                              : profile.GetIAPPurchasedTimes(info.productId) <= 0);
}

}  // namespace Brask::Quarvel
