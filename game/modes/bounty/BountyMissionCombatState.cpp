/*
 * Runs the end of the combat screen. The combat and camera controllers are looked up at each call
 * and skipped when absent. On leaving, the combat is cleaned up first, then the camera is put back
 * and its control taken away, and the base class's exit comes last.
 */
#include "game/modes/bounty/BountyMissionCombatState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/modes/bounty/BountyCameraController.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyCombatInitializationState.h"
#include "game/modes/bounty/BountyMissionCombatUIPanel.h"

namespace Brask::Quarvel {

BountyMissionCombatState::PanelPtr BountyMissionCombatState::myPanel() const {
    return BountyMissionCombatUIPanel::instance();
}

void BountyMissionCombatState::onExit(TzState nextState) {
    if (const auto combat = BountyCombatController::instance()) combat->cleanUp();
    if (const auto camera = BountyCameraController::instance()) {
        camera->ResetCameraPosition();
        camera->SetCameraControl(false);
    }
    QuarvelUIPanelGameState::onExit(nextState);
}

void BountyMissionCombatState::BountyMissionLose() {
    if (const auto combat = BountyCombatController::instance()) combat->handleGameOver();
}

void installBountyCombatStates() { installStatesAbove<BountyCombatInitializationState, BountyMissionCombatState>(); }

}  // namespace Brask::Quarvel
