/*
 * Registers the tower controller, its state machine with its states, and the projectile components
 * with the shared component factory.
 */
#include "game/mine/MineComponentTypes.h"

#include "game/mine/towers/TowerProjectileController.h"
#include "game/mine/towers/TowerStates.h"
#include "platform/ComponentFactory.h"

namespace Brask::Quarvel {

void addTowerComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<TowerController>();
    // The machine takes an explicit name where the others pass none; a new tower state needs its
    // own line below.
    factory.add<TowerStateMachine>("Brask.Quarvel.TowerStateMachine");
    factory.add<TowerIdleState>();
    factory.add<TowerSpawnState>();
    factory.add<TowerWaitMonsterState>();
    factory.add<TowerAttackState>();
    factory.add<TowerSkillWaitMonsterState>();
    factory.add<TowerSkillAttackState>();
    factory.add<TowerRemoveState>();
    factory.add<TowerCleanUpState>();
    factory.add<TowerProjectileController>();
    factory.add<TowerProjectileCallback>();
}

}  // namespace Brask::Quarvel
