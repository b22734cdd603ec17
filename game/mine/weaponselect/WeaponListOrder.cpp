/*
 * Builds the sorted live view of one weapon kind that the selection panel lists.
 */
#include "game/mine/weaponselect/WeaponListOrder.h"

#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/ObservableSortOps.h"
#include "game/mine/weapons/WeaponsController.h"

namespace Brask::Quarvel {

LumEngine::observable::SeqPtr<WeaponItemPtr> weaponsInListOrder(WeaponType kind) {
    const auto ofKind = LumEngine::observable::Observable::filterBy(
        WeaponsController::instance().weaponSet->values(),
        [kind](const WeaponItemPtr& item) { return item && item->type() == kind; });
    // Keys compare in turn, ascending, so multiplier and tier are negated to put high values
    // first. Unlocked 2.0 and 1.5 and locked 3.0 keep that order: the lock key outranks the
    // multiplier.
    return LumEngine::observable::Observable::sortBy(
        ofKind, [](const WeaponItemPtr& item) { return item->IsLocked() ? 1 : 0; },
        [](const WeaponItemPtr& item) { return -item->multiplier; }, [](const WeaponItemPtr& item) { return -item->tier; });
}

}  // namespace Brask::Quarvel
