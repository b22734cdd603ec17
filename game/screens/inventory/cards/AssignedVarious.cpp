/*
 * Mounts the three assigned cards under separate keys of one state control, so binding an item
 * updates its card while the state alone picks which card shows.
 */
#include "game/screens/inventory/cards/AssignedVarious.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

std::shared_ptr<AssignedVarious> AssignedVarious::create() {
    using LumEngine::observable::Observable::attachSubMap;
    auto slot = std::make_shared<AssignedVarious>();
    (void)attachSubMap(slot, slot->assignedTower, std::string("mine"));
    (void)attachSubMap(slot, slot->assignedBank, std::string("bank"));
    (void)attachSubMap(slot, slot->assignedElevator, std::string("elevator"));
    slot->setCurrentState(AssignedTowerEnum::none);
    return slot;
}

}  // namespace Brask::Quarvel
