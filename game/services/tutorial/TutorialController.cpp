/*
 * Drives the tutorial from a scene component: awake publishes the controller for the static
 * queries and finds the sibling state machine, start_ hands that machine its first step, and
 * update turns taps into the events the two dialog steps wait for. The steps themselves advance
 * through the machine; cleaning up empties it and returns the game to normal play.
 */
#include "game/services/tutorial/TutorialController.h"

#include <algorithm>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "game/mine/camera/CameraController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/screens/bars/LeftBarUIPanel.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/tutorial/TutorialStateMachine.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {

namespace {

std::weak_ptr<TutorialController>& slot() {
    // Weak, so this slot never keeps a controller alive after its owners let it go.
    static std::weak_ptr<TutorialController> held;
    return held;
}

// The primary pointer went down in this frame; a touch that began counts.
bool pointerWentDown() {
    const Platform::Input& input = Platform::Engine::current().input();
    if (input.getMouseButtonDown(0)) return true;
    return std::ranges::any_of(input.touches(),
                               [](const Platform::Touch& touch) { return touch.phase == Platform::TouchPhase::Began; });
}

}  // namespace

std::shared_ptr<TutorialController> TutorialController::instance() {
    auto controller = slot().lock();
    // The pointer can still lock while someone holds the component after its scene object was
    // destroyed, hence the second check.
    if (controller && Platform::exists(controller->sceneObject())) return controller;
    return nullptr;
}

bool TutorialController::isActive() { return currentStateId() >= 0; }

std::int32_t TutorialController::currentStateId() {
    const auto controller = instance();
    if (!controller || !controller->stateMachine_) return -1;
    const auto& step = controller->stateMachine_->currentState();
    return step ? step->stateId() : -1;
}

void TutorialController::awake() {
    slot() = selfAs<TutorialController>();
    // Resolves the machine now, so a wrongly built object fails on waking and currentStateId,
    // which reads only the cached pointer, can see it.
    static_cast<void>(stateMachine());
}

TutorialStateMachine& TutorialController::stateMachine() {
    if (!stateMachine_) {
        stateMachine_ = getComponent<TutorialStateMachine>().get();
        if (!stateMachine_)
            throw LumEngine::InvalidOperationException("The tutorial controller needs its state machine on its object");
    }
    return *stateMachine_;
}

void TutorialController::start_(const StateRef& startStep) {
    startTutorialState_ = startStep;
    // Set before the machine starts, as starting it enters steps. A null step or one from the
    // outro onwards leaves tap watching off.
    needCheckClick_ = startStep && startStep->id() < TutorialStateID::TutorialA4_OutroMovie->id();
    stateMachine().start_();
}

void TutorialController::flagWatchedTutorial(TutorialID id) {
    UserProfileController::instance().UpdateTutorialProgress(LumEngine::enumName(id));
    AnalyticsController::instance().SendTutorialEvent(id);
}

void TutorialController::update() {
    if (!needCheckClick_ || !pointerWentDown()) return;
    // Read once per tap: even if the first event moves the machine to the second line at once, the
    // same tap cannot dismiss that line too.
    const std::int32_t step = currentStateId();
    if (step == TutorialStateID::TutorialA2_StartingLineOne->id()) {
        QelEventManager::instance().triggerEvent(QelTutorialEventID::onDialogOneClicked);
    } else if (step == TutorialStateID::TutorialA3_StartingLineTwo->id()) {
        // The second line is the last step that needs taps, so later frames return at the first
        // test.
        needCheckClick_ = false;
        QelEventManager::instance().triggerEvent(QelTutorialEventID::onDialogTwoClicked);
    }
}

void TutorialController::TutorialCleanUp() {
    // Emptied first, so isActive is already false while the screens below are switched and the
    // game is saved.
    stateMachine().clear();
    DevStateMachine::instance().goToState(TzState::Quarvel_Battle);
    LeftBarUIPanel::instance()->OnEndTutorial();
    GameForShell::instance().saveLocal();
    static_cast<void>(ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueue());
    if (const auto camera = CameraController::instance()) {
        camera->setEnabled(true);
        camera->SetNormalGameplayCameraPosition();
    }
}

void TutorialController::forceCleanUp() { stateMachine().forceGoToState(TutorialStateID::CleanUp); }

}  // namespace Brask::Quarvel
