#include "game/mine/weapons/WeaponsController.h"

#include "framework/observable/ObservableSeqOps.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/data/rows/WeaponInfo.h"

// The controller's making: the weapon set and its four views by kind (each a
// filter and a cast of its own, the bulk of the controller's code), in a unit
// apart from its rules.
namespace Brask::Quarvel {
namespace {

template <class T>
WeaponsController::KindSeq<T> kindView(const std::shared_ptr<WeaponsController::WeaponSet>& set) {
    const auto ofKind = LumEngine::observable::Observable::filterBy(
        set->values(), [](const WeaponItemPtr& item) { return item && item->type() == T::kind; });
    return LumEngine::observable::Observable::map(
        ofKind, [](const WeaponItemPtr& item) { return std::static_pointer_cast<const T>(item); });
}

}  // namespace

WeaponsController& WeaponsController::instance() {
    return *LazySingleton<WeaponsController>::get([] { return std::make_unique<WeaponsController>(); });
}

void WeaponsController::resetForTests() { LazySingleton<WeaponsController>::reset(); }

WeaponsController::WeaponsController()
    : weaponSet(WeaponSet::create([](const WeaponItemPtr& item) { return item->id; })),
      mineWeaponSeq(kindView<MineWeaponItem>(weaponSet)),
      bankWeaponSeq(kindView<BankWeaponItem>(weaponSet)),
      elevatorWeaponSeq(kindView<ElevatorWeaponItem>(weaponSet)),
      floorWeaponSeq(kindView<FloorWeaponItem>(weaponSet)),
      TOTAL_WEAPON_NUMBER(static_cast<std::int32_t>(WeaponInfoManager::instance()->allValues().size())) {}

}  // namespace Brask::Quarvel
