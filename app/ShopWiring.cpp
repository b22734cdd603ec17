/*
 * Forwards the invasion shop's install call and registers the shop panel through a function, so
 * that ShopUIPanel::instance() is not called during registration itself.
 */
#include "app/ShopWiring.h"

#include "game/services/shop/InvasionShopItemViews.h"
#include "game/services/shop/ShopUIPanel.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

void ShopWiring::install() { Brask::Quarvel::installInvasionShopItemViews(); }

void ShopWiring::providePanels() {
    Brask::Quarvel::PanelModels::instance().provideLazily("IAP_panel",
                                                          [] { return Brask::Quarvel::ShopUIPanel::instance(); });
}

}  // namespace Tolvenar
