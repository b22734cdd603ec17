/*
 * Connects the expedition game state to the shared panel. On showing, the base class's work runs
 * first and the expedition notifier is lowered after it, so entering the screen counts as having
 * seen it.
 */
#include "game/screens/expedition/ExpeditionState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/screens/expedition/ExpeditionUIPanel.h"
#include "game/shell/notifier/NotifyController.h"

namespace Brask::Quarvel {

ExpeditionState::PanelPtr ExpeditionState::myPanel() const { return ExpeditionUIPanel::instance(); }

void ExpeditionState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    NotifyController::instance().DeactivateNotifier(NotifyController::EXPEDITION);
}

void installExpeditionState() { installStatesAbove<ExpeditionState>(); }

}  // namespace Brask::Quarvel
