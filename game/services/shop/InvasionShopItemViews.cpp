/*
 * Hooks the item views into the invasion shop by storing one callback in the shared maker, which
 * picks a view type from a row's rewardType.
 */
#include "game/services/shop/InvasionShopItemViews.h"

#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/services/shop/items/BoostIAPItemUI.h"
#include "game/services/shop/items/ChestIAPItemUI.h"
#include "game/services/shop/items/TowerIAPItemUI.h"

namespace Brask::Quarvel {

void installInvasionShopItemViews() {
    InvasionShopViewMaker::instance().makeItemView = [](const IapInfo& row) -> std::shared_ptr<LumHost::UI::UIElement> {
        switch (row.rewardType) {
            case IAPRewardType::boost:
                return IAPItemUI::make<BoostIAPItemUI>(row);
            case IAPRewardType::chest:
                return IAPItemUI::make<ChestIAPItemUI>(row);
            // Tower rows share this branch with unlisted types, so no row comes back without a
            // view.
            default:
                return IAPItemUI::make<TowerIAPItemUI>(row);
        }
    };
}

}  // namespace Brask::Quarvel
