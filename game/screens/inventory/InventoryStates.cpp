/*
 * Leads the game flow into and out of the inventory tabs. Each showPanel hides the lower bars and
 * opens its tab on the one shared InventoryUIPanel, and each choice travels to Quarvel_Battle
 * inside a parameter object. Nothing is equipped or removed here. The tower tab alone depends on
 * its incoming parameter, because its answer must name the floor it was opened for.
 */
#include "game/screens/inventory/InventoryStates.h"

#include "game/mine/floor/FloorController.h"
#include "game/mine/root/StatesAbove.h"
#include "game/mine/root/ScreenParams.h"
#include "game/mine/towers/TowerController.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

std::shared_ptr<LumHost::UI::UIPanelElement> inventoryPanel() { return InventoryUIPanel::instance(); }

void TowerInventoryState::showPanel(const ParamPtr& param, TzState /*prevState*/) {
    const auto given = std::dynamic_pointer_cast<TowerInventoryStateParam>(param);
    // The cast gives null both for no parameter and for one of another type. Returning here leaves
    // floor_ and towerItem_ as they were and the panel unopened.
    if (!given || !given->floorCtrl) {
        Platform::Debug::logError("The tower inventory needs the floor whose tower slot was chosen");
        goToState(TzState::Quarvel_Battle);
        return;
    }
    const auto& floorCtrl = given->floorCtrl;
    floor_ = floorCtrl->floor();
    // Assigned on every opening, to null for a floor without a tower, so the tower of the floor
    // visited before cannot linger.
    towerItem_ = floorCtrl->isTowerExist() && floorCtrl->towerCtrl() ? floorCtrl->towerCtrl()->tower() : nullptr;
    hideLowerBars();
    InventoryUIPanel::instance()->showTowerInventory(towerItem_);
}

void TowerInventoryState::onTowerSelected(const TowerItemPtr& tower) {
    // floor_ comes from the last successful showPanel, so this must follow one.
    goToState(TzState::Quarvel_Battle, std::make_shared<BattleStateTowerSelectedParam>(tower, floor_));
}

void TowerInventoryState::onUnequipAll() {
    goToState(TzState::Quarvel_Battle, std::make_shared<BattleStateUnequipAllSelectedParam>());
}

void BankManagerInventoryState::showPanel(const ParamPtr& /*param*/, TzState /*prevState*/) {
    hideLowerBars();
    InventoryUIPanel::instance()->showBankManagerInventory();
}

void BankManagerInventoryState::onBankManagerSelected(const BankManagerItemPtr& manager) {
    goToState(TzState::Quarvel_Battle, std::make_shared<BattleStateBankManagerSelectedParam>(manager));
}

void ElevatorManagerInventoryState::showPanel(const ParamPtr& /*param*/, TzState /*prevState*/) {
    hideLowerBars();
    InventoryUIPanel::instance()->showElevatorManagerInventory();
}

void ElevatorManagerInventoryState::onElevatorManagerSelected(const ElevatorManagerItemPtr& manager) {
    goToState(TzState::Quarvel_Battle, std::make_shared<BattleStateElevatorManagerSelectedParam>(manager));
}

void installInventoryStates() {
    installStatesAbove<TowerInventoryState, BankManagerInventoryState, ElevatorManagerInventoryState>();
}

}  // namespace Brask::Quarvel
