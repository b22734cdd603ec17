/*
 * Builds the live mine and floor weapon views by instantiating the shared filter-and-cast template
 * for those two kinds.
 */
#include "game/mine/weapons/WeaponKindViews.h"

namespace Brask::Quarvel {

WeaponsController::KindSeq<MineWeaponItem> mineWeaponsOf(const std::shared_ptr<WeaponsController::WeaponSet>& set) {
    return kindView<MineWeaponItem>(set);
}

WeaponsController::KindSeq<FloorWeaponItem> floorWeaponsOf(const std::shared_ptr<WeaponsController::WeaponSet>& set) {
    return kindView<FloorWeaponItem>(set);
}

}  // namespace Brask::Quarvel
