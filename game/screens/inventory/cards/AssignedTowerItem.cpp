/*
 * Makes the tower's card without an item and, on a skill click, passes the tower's id to the
 * inventory before starting the card's countdown.
 */
#include "game/screens/inventory/cards/AssignedTowerItem.h"

#include "game/profile/inventory/InventoryController.h"

namespace Brask::Quarvel {

std::shared_ptr<AssignedTowerItem> AssignedTowerItem::create() { return make<AssignedTowerItem>(TowerItemPtr()); }

void AssignedTowerItem::onSkillButtonClicked() {
    if (!charItem()) return;
    InventoryController::instance().invokeTowerSkill(characterID());
    startSkillCountdown(static_cast<double>(skillDuration()));
}

}  // namespace Brask::Quarvel
