#include "game/shell/flow/ResetUserState.h"

#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/ui/panel/UIController.h"

namespace Brask::Quarvel {

void ResetUserState::showPanel(const ParamPtr& /*param*/, TzState /*prevState*/) {
    LaterParts::instance().showLoadingPanel(false, "Loading_Reset");
    const std::weak_ptr<GameFlowState> weak = weak_from_this();
    (void)LumEngine::scheduler::SchedulerFactory::getScheduler()->addFixTimeSchedule(kClearDelaySeconds, [weak] {
        if (const auto self = weak.lock()) static_cast<ResetUserState&>(*self).ClearGame();
    });
}

void ResetUserState::ClearGame() {
    LaterParts& later = LaterParts::instance();
    later.clearMine();
    later.terminateIdleCash();
    if (later.tutorialActive()) later.forceTutorialCleanUp();
    LumHost::UI::UIController::instance().forceCleanUpPopups();
    goToState(TzState::TutorialCheck);
}

void ResetUserState::onExit(TzState nextState) {
    QuarvelUIPanelGameState::onExit(nextState);
    LaterParts& later = LaterParts::instance();
    later.resetAutoSaveTimer();
    later.clearSaveQueue();
    later.resetLocalData();
    later.loadFromLocalData();
}

}  // namespace Brask::Quarvel
