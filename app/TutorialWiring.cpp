/*
 * Hooks the tutorial into the shell, the start-up and the mine by assigning lambdas to members of
 * their singletons. The lambdas ask the controller when they are called, not when they are
 * installed, so install() needs no running tutorial.
 */
#include "app/TutorialWiring.h"

#include "game/mine/root/GameForMine.h"
#include "game/services/tutorial/TutorialComponentTypes.h"
#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialStart.h"
#include "game/services/tutorial/TutorialUIPanel.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/startup/PanelModels.h"
#include "game/shell/startup/StartupContent.h"
#include "game/shell/startup/StartupSteps.h"

namespace Tolvenar {

void TutorialWiring::install() {
    using namespace Brask::Quarvel;
    addTutorialComponentTypes();
    PanelModels::instance().provide(std::string(StartupContent::tutorialPanelName), TutorialUIPanel::instance());

    // Shared by the mine and the start-up, so both get the same answer. It tests only that a
    // controller is there, not that its tutorial is active.
    const auto exists = [] { return TutorialController::instance() != nullptr; };
    GameForShell& game = GameForShell::instance();
    game.tutorialActive = [] { return TutorialController::isActive(); };
    game.tutorialStepId = [] { return TutorialController::currentStateId(); };
    game.forceTutorialCleanUp = [] {
        // Without a controller the request does nothing.
        if (const auto controller = TutorialController::instance()) controller->forceCleanUp();
    };
    GameForMine& mine = GameForMine::instance();
    mine.tutorialControllerExists = exists;
    mine.startTutorialController = [] { startTutorialController(); };
    mine.tutorialAtIntroMovie = [] {
        return TutorialController::currentStateId() == TutorialStateID::TutorialA1_IntroMovie->id();
    };
    StartupSteps::instance().tutorialControllerExists = exists;
}

}  // namespace Tolvenar
