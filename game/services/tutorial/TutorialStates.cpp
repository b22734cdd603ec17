/*
 * Implements the two ends of the tutorial machine. The start-up state passes straight on to the
 * step the controller names, and the clean-up state records completion before showing the end
 * overlay, then leaves the ending to the controller.
 */
#include "game/services/tutorial/TutorialStates.h"

#include <fmt/format.h>

#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialStateMachine.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

TutorialState::StateRef TutorialStartUpState::nextTutorialState() const {
    return controller().startTutorialState();
}

// The common entry is not called, so there is no flow subscription to undo. A null start step is
// logged as -1.
void TutorialStartUpState::_onEnter(const StateRef& /*prevState*/, const Param& /*param*/) {
    const StateRef& start = controller().startTutorialState();
    // A step this build lacks would leave the tutorial here for good: say so.
    if (!controller().stateMachine().tryGoToState(start))
        Platform::Debug::logError(fmt::format("The tutorial cannot enter its start step {0}",
                                              start ? start->id() : -1));
}

// Recording comes first, so leaving the game while the end overlay shows still counts as
// completion.
void TutorialCleanUpState::_onEnter(const StateRef& prevState, const Param& param) {
    flagWatchedTutorial(tutorialID());
    TutorialState::_onEnter(prevState, param);
}

// Replaces the default goal, which would record again and move to a null step.
void TutorialCleanUpState::onReachGoal() { controller().TutorialCleanUp(); }

}  // namespace Brask::Quarvel
