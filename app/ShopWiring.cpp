#include "app/ShopWiring.h"

#include "game/services/shop/InvasionShopItemViews.h"

namespace Tolvenar {

void ShopWiring::install() { Brask::Quarvel::installInvasionShopItemViews(); }

}  // namespace Tolvenar
