#pragma once

#include <memory>

#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/weapons/WeaponsController.h"

namespace Brask::Quarvel {

// The live view of a weapon set's items of kind T, cast to T, in the set's
// order. Each kind's view is its own filter and cast, so two kinds share a
// unit and no unit instantiates all four.
template <class T>
WeaponsController::KindSeq<T> kindView(const std::shared_ptr<WeaponsController::WeaponSet>& set) {
    const auto ofKind = LumEngine::observable::Observable::filterBy(
        set->values(), [](const WeaponItemPtr& item) { return item && item->type() == T::kind; });
    return LumEngine::observable::Observable::map(
        ofKind, [](const WeaponItemPtr& item) { return std::static_pointer_cast<const T>(item); });
}

// The views of each kind (defined in the two kind-view units).
WeaponsController::KindSeq<MineWeaponItem> mineWeaponsOf(const std::shared_ptr<WeaponsController::WeaponSet>& set);
WeaponsController::KindSeq<BankWeaponItem> bankWeaponsOf(const std::shared_ptr<WeaponsController::WeaponSet>& set);
WeaponsController::KindSeq<ElevatorWeaponItem> elevatorWeaponsOf(
    const std::shared_ptr<WeaponsController::WeaponSet>& set);
WeaponsController::KindSeq<FloorWeaponItem> floorWeaponsOf(const std::shared_ptr<WeaponsController::WeaponSet>& set);

}  // namespace Brask::Quarvel
