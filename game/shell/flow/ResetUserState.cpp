/*
 * Resets the running game in two stages: after a delay under the loading panel, ClearGame tears
 * down the mine, idle income, tutorial and popups, then moves to TutorialCheck. Leaving the state
 * replaces the data in memory.
 */
#include "game/shell/flow/ResetUserState.h"

#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/ui/panel/UIController.h"
#include "game/shell/startup/LoadingUIPanel.h"

namespace Brask::Quarvel {

void ResetUserState::showPanel(const ParamPtr& /*param*/, TzState /*prevState*/) {
    LoadingUIPanel::instance()->showPanel(false, "Loading_Reset");
    // The scheduled call does not keep the state alive; if the state is gone by then, nothing
    // happens.
    const std::weak_ptr<GameFlowState> weak = weak_from_this();
    (void)LumEngine::scheduler::SchedulerFactory::getScheduler()->addFixTimeSchedule(kClearDelaySeconds, [weak] {
        if (const auto self = weak.lock()) static_cast<ResetUserState&>(*self).ClearGame();
    });
}

void ResetUserState::ClearGame() {
    GameForShell& game = GameForShell::instance();
    game.clearMine();
    game.terminateIdleCash();
    if (game.tutorialActive()) game.forceTutorialCleanUp();
    LumHost::UI::UIController::instance().forceCleanUpPopups();
    goToState(TzState::TutorialCheck);
}

void ResetUserState::onExit(TzState nextState) {
    QuarvelUIPanelGameState::onExit(nextState);
    GameForShell& game = GameForShell::instance();
    game.resetAutoSaveTimer();
    // Queued saves are dropped before the owners are emptied. Loading comes last, as a reset after
    // it would wipe the loaded values.
    game.clearSaveQueue();
    game.resetLocalData();
    game.loadFromLocalData();
}

}  // namespace Brask::Quarvel
