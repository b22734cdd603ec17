/*
 * Chooses at start-up between running the tutorial and opening the mine. The number of the next
 * step is checked against the last step and mapped to its identity; then the panel is shown and
 * the controller started. Every other outcome goes to Quarvel_Battle.
 */
#include "game/services/tutorial/TutorialStart.h"

#include <cstdint>

#include <fmt/format.h>

#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialUIPanel.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/startup/StartupStates.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

constexpr auto kLastStep = static_cast<std::int32_t>(TutorialID::Tutorial7B_UpgradeTower);

}  // namespace

void startTutorialController() {
    const std::int32_t next = DevTutorialCheckState::nextTutorial();
    const DevMain* const root = DevMain::instance();
    // Without a DevMain the tutorial counts as on.
    const bool showTutorial = root == nullptr || root->showTutorial;
    const auto controller = TutorialController::instance();
    // The range check must come before byId, which accepts 17 and would start CleanUp instead of
    // opening the mine.
    if (next > kLastStep || !showTutorial || !controller) {
        DevStateMachine::instance().goToState(TzState::Quarvel_Battle);
        return;
    }
    // byId(0) would find StartUp, so numbers below 1 become null here and take the error path.
    const TutorialStateID::Ref step = next >= 1 ? TutorialStateID::byId(next) : nullptr;
    if (!step) {
        Platform::Debug::logError(fmt::format("Unhandled tutorial ID: {0}", next));
        // No step to run: the mine opens as without a tutorial.
        DevStateMachine::instance().goToState(TzState::Quarvel_Battle);
        return;
    }
    TutorialUIPanel::instance()->showPanel();
    controller->start_(step);
}

}  // namespace Brask::Quarvel
