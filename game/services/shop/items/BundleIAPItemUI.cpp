/*
 * Shows a bundle row by its localized name and leaves the cost to the store's readiness callback.
 */
#include "game/services/shop/items/BundleIAPItemUI.h"

#include "game/services/shop/items/ItemPurchase.h"

namespace Brask::Quarvel {

void BundleIAPItemUI::mount(const std::shared_ptr<IAPItemUI>& self) {
    IAPItemUI::mount(self);
    LocalizationController::instance().registerTrigger(std::static_pointer_cast<BundleIAPItemUI>(self));
}

void BundleIAPItemUI::OnBuyButtonClicked() { ItemPurchase::showBundleThenBuy(info); }

// Skips the base version, which would write the row's own cost over the store's price at each
// change of language.
void BundleIAPItemUI::SetContent() { set("content", info.displayNameKey.localized()); }

void BundleIAPItemUI::OnIAPInitialized() { buyButton()->set(costLabel, shownPrice()); }

}  // namespace Brask::Quarvel
