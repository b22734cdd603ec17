/*
 * Ties the gacha panel to the state flow. Entering and leaving let the base class do its part
 * first, then clear the notifier or the result. Back is filtered by the tutorial step before it
 * changes the state.
 */
#include "game/screens/gacha/GachaState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/profile/records/TutorialID.h"
#include "game/screens/gacha/GachaUIPanel.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/notifier/NotifyController.h"

namespace Brask::Quarvel {

GachaState::PanelPtr GachaState::myPanel() const { return GachaUIPanel::instance(); }

void GachaState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    NotifyController::instance().DeactivateNotifier(NotifyController::GACHA);
}

void GachaState::onExit(TzState nextState) {
    QuarvelUIPanelGameState::onExit(nextState);
    GachaUIPanel::instance()->OnClickGachaResult();
}

void GachaState::PhysicalBackButton() {
    GameForShell& game = GameForShell::instance();
    // The step id matters only while a tutorial is active; its other steps leave back working.
    if (game.tutorialActive()) {
        const std::int32_t step = game.tutorialStepId();
        if (step == static_cast<std::int32_t>(TutorialID::Tutorial3_RollFreeGacha) ||
            step == static_cast<std::int32_t>(TutorialID::Tutorial3b_PostRollGachaState))
            return;
    }
    goToState(TzState::Quarvel_Battle);
    // Raised only on this path, after the state change is requested; a swallowed back press raises
    // nothing.
    QelEventManager::instance().triggerEvent(QelTutorialEventID::onGachaToBattleMapResumed);
}

void installGachaState() { installStatesAbove<GachaState>(); }

}  // namespace Brask::Quarvel
