/*
 * Shows the spaceship panel as a game state: the base class does the showing, after which the
 * "spaceship" dot is lowered, and installSpaceShipState() registers the state.
 */
#include "game/screens/spaceship/SpaceShipState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/screens/spaceship/SpaceShipUIPanel.h"
#include "game/shell/notifier/NotifyController.h"

namespace Brask::Quarvel {

SpaceShipState::PanelPtr SpaceShipState::myPanel() const { return SpaceShipUIPanel::instance(); }

void SpaceShipState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    NotifyController::instance().DeactivateNotifier(NotifyController::SPACESHIP);
}

void installSpaceShipState() { installStatesAbove<SpaceShipState>(); }

}  // namespace Brask::Quarvel
