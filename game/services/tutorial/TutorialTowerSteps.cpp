/*
 * Turns the mine camera's drag off for steps 10, 11, 12 and 15, and completes step 15 when the
 * upgrade screen opens.
 */
#include "game/services/tutorial/TutorialTowerSteps.h"

namespace Brask::Quarvel {

void Tutorial5ClickTower::setUp() { SetCameraScroll(false); }

void Tutorial5AClickPortrait::setUp() { SetCameraScroll(false); }

void Tutorial5BBackToTowerSelection::setUp() { SetCameraScroll(false); }

void Tutorial7AGoToUpgradePanel::_onEnter(const StateRef& prevState, const Param& param) {
    SetCameraScroll(false);
    TutorialState::_onEnter(prevState, param);
}

// The previous screen does not matter; this step's onReachGoal moves on without recording.
void Tutorial7AGoToUpgradePanel::onMainStateMachineChangedStateFromTo(TzState /*prev*/, TzState next) {
    if (next == TzState::Quarvel_TowerUpgrade) onReachGoal();
}

}  // namespace Brask::Quarvel
