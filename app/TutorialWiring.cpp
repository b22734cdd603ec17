#include "app/TutorialWiring.h"

#include "game/mine/root/MineSeams.h"
#include "game/services/tutorial/TutorialComponentTypes.h"
#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialStart.h"
#include "game/services/tutorial/TutorialUIPanel.h"
#include "game/shell/flow/LaterParts.h"
#include "game/shell/startup/PanelModels.h"
#include "game/shell/startup/StartupContent.h"
#include "game/shell/startup/StartupSteps.h"

namespace Tolvenar {

void TutorialWiring::install() {
    using namespace Brask::Quarvel;
    addTutorialComponentTypes();
    PanelModels::instance().provide(std::string(StartupContent::tutorialPanelName), TutorialUIPanel::instance());

    const auto exists = [] { return TutorialController::instance() != nullptr; };
    LaterParts& later = LaterParts::instance();
    later.tutorialActive = [] { return TutorialController::isActive(); };
    later.tutorialStepId = [] { return TutorialController::currentStateId(); };
    later.forceTutorialCleanUp = [] {
        if (const auto controller = TutorialController::instance()) controller->forceCleanUp();
    };
    MineSeams& mine = MineSeams::instance();
    mine.tutorialControllerExists = exists;
    mine.startTutorialController = [] { startTutorialController(); };
    mine.tutorialAtIntroMovie = [] {
        return TutorialController::currentStateId() == TutorialStateID::TutorialA1_IntroMovie->id();
    };
    StartupSteps::instance().tutorialControllerExists = exists;
}

}  // namespace Tolvenar
