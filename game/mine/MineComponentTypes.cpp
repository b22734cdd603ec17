/*
 * Fills the component factory with the parts a mine is built from: the root and map controllers,
 * then the floor and monster groups, then towers and stations through functions of their own. A
 * group consists of a controller, its state machine and that machine's states.
 */
#include "game/mine/MineComponentTypes.h"

#include "game/mine/floor/FloorStates.h"
#include "game/mine/map/MapController.h"
#include "game/mine/monster/MonsterDamageController.h"
#include "game/mine/monster/MonsterStates.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/root/StationsWiring.h"
#include "platform/ComponentFactory.h"

namespace Brask::Quarvel {

void addMineComponentTypes() {
    auto& factory = Platform::ComponentFactory::instance();
    factory.add<QuarvelController>();
    factory.add<MapController>();

    factory.add<FloorController>();
    // The state machines pass their registered name as text, unlike the controllers and states
    // around them, so renaming a machine class means editing this string too.
    factory.add<FloorStateMachine>("Brask.Quarvel.FloorStateMachine");
    factory.add<FloorStartupState>();
    factory.add<FloorIdleState>();
    factory.add<FloorBlockedState>();
    factory.add<FloorLockedState>();
    factory.add<FloorUnlockState>();
    factory.add<FloorSpawnMonsterState>();
    factory.add<FloorBattleState>();
    factory.add<FloorGenerateMoneyState>();
    factory.add<FloorSpawnTowerState>();
    factory.add<FloorCleanUpState>();

    factory.add<MonsterController>();
    factory.add<MonsterStateMachine>("Brask.Quarvel.MonsterStateMachine");
    factory.add<MonsterIdleState>();
    factory.add<MonsterSpawnState>();
    factory.add<MonsterMoveFrontState>();
    factory.add<MonsterDamageState>();
    factory.add<MonsterDieState>();
    factory.add<MonsterCleanUpState>();
    factory.add<MonsterDamageController>();

    // These two calls complete the set, so start-up code needs only addMineComponentTypes.
    addTowerComponentTypes();
    addStationComponentTypes();
}

}  // namespace Brask::Quarvel
