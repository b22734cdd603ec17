#include "game/mine/weapons/WeaponsController.h"

#include "game/mine/weapons/WeaponKindViews.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/rows/WeaponInfo.h"

// The controller's making: the weapon set and its four views by kind, in a
// unit apart from its rules.
namespace Brask::Quarvel {

WeaponsController& WeaponsController::instance() {
    return *LazySingleton<WeaponsController>::get([] { return std::make_unique<WeaponsController>(); });
}

void WeaponsController::resetForTests() { LazySingleton<WeaponsController>::reset(); }

WeaponsController::WeaponsController()
    : weaponSet(WeaponSet::create([](const WeaponItemPtr& item) { return item->id; })),
      mineWeaponSeq(mineWeaponsOf(weaponSet)),
      bankWeaponSeq(bankWeaponsOf(weaponSet)),
      elevatorWeaponSeq(elevatorWeaponsOf(weaponSet)),
      floorWeaponSeq(floorWeaponsOf(weaponSet)),
      TOTAL_WEAPON_NUMBER(static_cast<std::int32_t>(WeaponInfoManager::instance()->allValues().size())) {}

}  // namespace Brask::Quarvel
