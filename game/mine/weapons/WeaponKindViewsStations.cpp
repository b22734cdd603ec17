/*
 * Builds the live bank and elevator weapon views by instantiating the shared filter-and-cast
 * template for those two kinds.
 */
#include "game/mine/weapons/WeaponKindViews.h"

namespace Brask::Quarvel {

WeaponsController::KindSeq<BankWeaponItem> bankWeaponsOf(const std::shared_ptr<WeaponsController::WeaponSet>& set) {
    return kindView<BankWeaponItem>(set);
}

WeaponsController::KindSeq<ElevatorWeaponItem> elevatorWeaponsOf(
    const std::shared_ptr<WeaponsController::WeaponSet>& set) {
    return kindView<ElevatorWeaponItem>(set);
}

}  // namespace Brask::Quarvel
