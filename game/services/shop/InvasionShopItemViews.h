#pragma once

namespace Brask::Quarvel {

// Lets the invasion shop list its rows through the shop's item views: boost
// rows as `BoostIAPItemUI`, chest rows as `ChestIAPItemUI`, tower rows (and
// any other) as `TowerIAPItemUI`.
void installInvasionShopItemViews();

}  // namespace Brask::Quarvel
