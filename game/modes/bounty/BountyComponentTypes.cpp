/*
 * Makes the bounty components creatable through the platform's component factory and, in a
 * separate step, registers the combat scene. The scene goes to the engine that is current at the
 * call.
 */
#include "game/modes/bounty/BountyComponentTypes.h"

#include <string>
#include <vector>

#include "game/modes/bounty/BountyCameraController.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyMonsterController.h"
#include "game/modes/bounty/BountyMonsterStates.h"
#include "platform/ComponentFactory.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {

void addBountyComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<BountyCombatController>();
    factory.add<BountyCameraController>();
    factory.add<BountyMonsterController>();
    factory.add<BountyMonsterSpawnState>();
    factory.add<BountyMonsterMoveFrontState>();
    factory.add<BountyMonsterDamageState>();
    factory.add<BountyMonsterDieState>();
}

void registerBountyCombatScene() {
    // The name has to match BountyCombatInitializationState::kSceneName, by which combatSceneLoad
    // asks for the scene.
    Platform::Engine::current().scenes().registerScene("bounty_combat",
                                                       std::vector<std::string>{"Scenes/bounty_combat/BountyCombat"});
}

}  // namespace Brask::Quarvel
