/*
 * Opens the tower upgrade panel for the tower carried by the state parameter, and registers the
 * tower, elevator and bank states.
 */
#include "game/screens/upgrade/UpgradeStates.h"

#include "game/mine/root/StatesAbove.h"
#include "game/mine/towers/TowerController.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void TowerUpgradeState::showPanel(const ParamPtr& param, TzState /*prevState*/) {
    const auto given = std::dynamic_pointer_cast<TowerUpgradeStateParam>(param);
    // The cast gives null for an absent parameter and for one of another type, so the first test
    // covers both.
    if (!given || !given->towerCtrl || !given->towerCtrl->tower()) {
        Platform::Debug::logError("The tower upgrade screen needs a standing tower");
        goToState(TzState::Quarvel_Battle);
        return;
    }
    TowerUpgradeUIPanel::instance()->showPanel(given->towerCtrl);
    // This override does not call the base showPanel, so it must hide the lower bars itself.
    hideLowerBars();
}

void installUpgradeStates() { installStatesAbove<TowerUpgradeState, ElevatorUpgradeState, BankUpgradeState>(); }

}  // namespace Brask::Quarvel
