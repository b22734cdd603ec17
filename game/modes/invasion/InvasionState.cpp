/*
 * Ties the damage schedule to the time the invasion screen is entered: it restarts once the base
 * class has shown the panel, and is cancelled before the base class handles the exit.
 */
#include "game/modes/invasion/InvasionState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionUIPanel.h"

namespace Brask::Quarvel {

InvasionState::PanelPtr InvasionState::myPanel() const { return InvasionUIPanel::instance(); }

void InvasionState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    InvasionController::instance().RestartDamageSchedule();
}

void InvasionState::onExit(TzState nextState) {
    InvasionController::instance().CancelDamageSchedule();
    QuarvelUIPanelGameState::onExit(nextState);
}

void installInvasionState() { installStatesAbove<InvasionState>(); }

}  // namespace Brask::Quarvel
