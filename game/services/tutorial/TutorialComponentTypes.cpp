#include "game/services/tutorial/TutorialComponentTypes.h"

#include "game/services/tutorial/TutorialController.h"
#include "game/services/tutorial/TutorialStateMachine.h"
#include "game/services/tutorial/TutorialStates.h"
#include "game/services/tutorial/TutorialUpgradeIntervalState.h"
#include "platform/ComponentFactory.h"

namespace Brask::Quarvel {

void addTutorialComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<TutorialStartUpState>();
    factory.add<TutorialUpgradeIntervalState>();
    factory.add<TutorialCleanUpState>();
    factory.add<TutorialStateMachine>("Brask.Quarvel.TutorialStateMachine");
    factory.add<TutorialController>();
}

}  // namespace Brask::Quarvel
