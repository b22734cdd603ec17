/*
 * Carries the behaviour shared by the tutorial steps. Entering a step moves the game to its
 * screen, sets the panel's overlay and step, and subscribes to game-flow changes; reaching the
 * goal records progress and forces the tutorial machine onward; leaving drops the subscription.
 * The listener captures the step itself, so exit, clear and destruction all lead to its removal.
 */
#include "game/services/tutorial/TutorialState.h"

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "game/mine/camera/CameraController.h"
#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialStateMachine.h"
#include "game/services/tutorial/TutorialUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

// The lookup runs until it succeeds and the pointer is then kept; a failed lookup caches nothing,
// so the next call searches again.
TutorialController& TutorialState::controller() const {
    if (!controller_) {
        controller_ = getComponent<TutorialController>().get();
        if (!controller_)
            throw LumEngine::InvalidOperationException("A tutorial step needs the tutorial controller on its object");
    }
    return *controller_;
}

void TutorialState::goToMainState() {
    const TzState screen = mainGameState();
    if (screen == TzState::None) return;
    DevStateMachine& flow = DevStateMachine::instance();
    // Asking for the screen already showing is skipped, so a step that stays on it causes no flow
    // change.
    if (flow.currentState() != screen) flow.goToState(screen);
}

// Progress is recorded while this step is still current, before the move. Step 13, for example,
// records Tutorial6_AttachTower and then enters step 14.
void TutorialState::onReachGoal() {
    flagWatchedTutorial(tutorialID());
    goToTutorialState(nextTutorialState());
}

void TutorialState::goToTutorialState(const StateRef& step, const Param& param) {
    controller().stateMachine().forceGoToState(step, param);
}

void TutorialState::flagWatchedTutorial(TutorialID id) { controller().flagWatchedTutorial(id); }

void TutorialState::SetCameraActive(bool active) { GameForShell::instance().setMainCameraActive(active); }

void TutorialState::SetCameraScroll(bool scroll) {
    if (const auto camera = CameraController::instance()) camera->setEnabled(scroll);
}

void TutorialState::SetPanels(bool show) { GameForShell::instance().showMenuBars(show); }

void TutorialState::_onEnter(const StateRef& prevState, const Param& /*param*/) {
    Platform::Debug::log(fmt::format("prevState: {0}, tutorialUIState: {1}",
                                     prevState ? prevState->toString() : std::string(),
                                     LumEngine::toText(tutorialUIState())));
    goToMainState();
    TutorialUIPanel::instance()->showTutorial(tutorialUIState());
    // The step ids 1 to 16 are their progress ids; the clean-up's is the completed tutorial's.
    TutorialUIPanel::instance()->showStep(static_cast<TutorialID>(stateId()));
    const auto& machine = DevStateMachine::instance().machine();
    // A listener still held means an entry without an exit; subscribing again would report each
    // change twice. Subscribing after goToMainState keeps a change completed inside that call from
    // reaching this step.
    if (!machine || flowListener_) return;
    flowListener_ = [this](TzState prev, TzState next) { onMainStateMachineChangedStateFromTo(prev, next); };
    machine->onChangedStateFromTo() += flowListener_;
}

void TutorialState::_onExit(const StateRef& /*nextState*/) { unsubscribeFlow(); }

void TutorialState::clear() {
    // The virtual call runs a derived step's own exit too, with a null next state.
    if (inState()) _onExit(nullptr);
    State::clear();
}

void TutorialState::onDestroy() { unsubscribeFlow(); }

// May be called repeatedly: the emptied listener makes a second call do nothing and lets the next
// entry subscribe again.
void TutorialState::unsubscribeFlow() {
    if (!flowListener_) return;
    if (const auto& machine = DevStateMachine::instance().machine()) machine->onChangedStateFromTo() -= flowListener_;
    flowListener_ = nullptr;
}

}  // namespace Brask::Quarvel
