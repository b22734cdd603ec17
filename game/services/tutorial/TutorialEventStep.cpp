/*
 * Ties a tutorial step to one bus event: entering registers the step, and the awaited event, an
 * exit or destruction unregisters it. The onBus_ flag keeps these paths from registering or
 * unregistering twice.
 */
#include "game/services/tutorial/TutorialEventStep.h"

#include "game/shell/events/QelEventManager.h"

namespace Brask::Quarvel {

void TutorialEventStep::onEventTriggered(const std::string& eventID, const QelEventParamPtr& /*param*/) {
    if (!onBus_ || eventID != awaitedEvent()) return;
    leaveBus();
    onReachGoal();
}

void TutorialEventStep::onReachGoal() {
    // Progress is recorded before moving on, so it precedes the next step's entry work.
    if (recordsProgress()) flagWatchedTutorial(tutorialID());
    goToTutorialState(nextTutorialState());
}

void TutorialEventStep::_onEnter(const StateRef& prevState, const Param& param) {
    TutorialState::_onEnter(prevState, param);
    if (!onBus_) {
        QelEventManager::instance().registerEvent(std::string(awaitedEvent()), selfAs<TutorialEventStep>());
        onBus_ = true;
    }
    setUp();
}

void TutorialEventStep::_onExit(const StateRef& nextState) {
    leaveBus();
    TutorialState::_onExit(nextState);
}

void TutorialEventStep::onDestroy() {
    leaveBus();
    TutorialState::onDestroy();
}

void TutorialEventStep::leaveBus() {
    if (!onBus_) return;
    // Cleared before the call, so a nested leaveBus returns at once.
    onBus_ = false;
    QelEventManager::instance().unregisterEvent(std::string(awaitedEvent()), selfAs<TutorialEventStep>());
}

}  // namespace Brask::Quarvel
