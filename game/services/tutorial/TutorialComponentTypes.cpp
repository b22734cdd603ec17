/*
 * Registers the tutorial's steps, state machine and controller with the platform's component
 * factory, so that templates can create them by name. It only registers types and creates no
 * component itself. A new step class needs its own line here before a template can name it.
 */
#include "game/services/tutorial/TutorialComponentTypes.h"

#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialGachaSteps.h"
#include "game/services/tutorial/TutorialIntroSteps.h"
#include "game/services/tutorial/TutorialStateMachine.h"
#include "game/services/tutorial/TutorialStates.h"
#include "game/services/tutorial/TutorialTowerSteps.h"
#include "game/services/tutorial/TutorialUpgradeIntervalState.h"
#include "platform/ComponentFactory.h"

namespace Brask::Quarvel {

void addTutorialComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<TutorialStartUpState>();
    factory.add<TutorialA1IntroMovie>();
    factory.add<TutorialA2StartingLineOne>();
    factory.add<TutorialA3StartingLineTwo>();
    factory.add<TutorialA4OutroMovie>();
    factory.add<Tutorial1UnlockFirstFloor>();
    factory.add<Tutorial2GachaIcon>();
    factory.add<Tutorial3RollFreeGacha>();
    factory.add<Tutorial3bPostRollGacha>();
    factory.add<Tutorial4GoBackToMainScreen>();
    factory.add<Tutorial5ClickTower>();
    factory.add<Tutorial5AClickPortrait>();
    factory.add<Tutorial5BBackToTowerSelection>();
    factory.add<Tutorial6AttachTower>();
    factory.add<TutorialUpgradeIntervalState>();
    factory.add<Tutorial7AGoToUpgradePanel>();
    factory.add<Tutorial7BUpgradeTower>();
    factory.add<TutorialCleanUpState>();
    // Unlike the other calls, this one passes the name as text, so renaming the class does not
    // change it; templates that use the name must match it exactly.
    factory.add<TutorialStateMachine>("Brask.Quarvel.TutorialStateMachine");
    factory.add<TutorialController>();
}

}  // namespace Brask::Quarvel
