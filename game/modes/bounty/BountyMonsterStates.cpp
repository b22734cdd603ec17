/*
 * Adapts the mine's monster states to a bounty lane. A monster leaving Spawn for MoveFront is
 * reported to its combat; MoveFront then steps it and ends the game at the destination, while
 * Damage steps it between hits.
 */
#include "game/modes/bounty/BountyMonsterStates.h"

#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyMonsterController.h"

namespace Brask::Quarvel {

namespace {

[[nodiscard]] BountyMonsterController& bountyMonster(MonsterController& monster) {
    auto* const bounty = dynamic_cast<BountyMonsterController*>(&monster);
    if (!bounty) throw LumEngine::InvalidOperationException("A bounty monster state needs a bounty monster");
    return *bounty;
}

[[nodiscard]] bool isState(const MonsterState::StateRef& state, const MonsterStateID::Ref& id) {
    return state && state->id() == id->id();
}

}  // namespace

void BountyMonsterSpawnState::_onEnter(const StateRef& prev, const Param& param) {
    MonsterSpawnState::_onEnter(prev, param);
    // Comes after the base call, so the 0 stands whatever that call stored.
    spawnTimeOffset = 0.0f;
}

void BountyMonsterSpawnState::_onExit(const StateRef& next) {
    // A monster that leaves for another state, or for none, is not reported as spawned.
    if (!isState(next, MonsterStateID::MoveFront)) return;
    auto& monster = bountyMonster(monsterCtrl());
    if (const auto combat = monster.combat()) combat->OnBountyMonsterSpawned(monster);
}

void BountyMonsterMoveFrontState::_onEnter(const StateRef& prev, const Param& param) {
    if (isState(prev, MonsterStateID::Damage)) return;
    MonsterMoveFrontState::_onEnter(prev, param);
}

void BountyMonsterMoveFrontState::_update(float delta) {
    auto& monster = bountyMonster(monsterCtrl());
    const auto combat = monster.combat();
    if (combat && combat->paused()) return;
    monster.move(delta);
    // Tested after the step, so the update that reaches the destination also ends the game.
    // Without a combat the monster walks but nothing is lost.
    if (combat && monster.hasArrivedDestination()) combat->handleGameOver();
}

void BountyMonsterDamageState::_update(float delta) {
    MonsterDamageState::_update(delta);
    auto& monster = monsterCtrl();
    // Asked after the base update, so a monster dead by then stays where it is.
    if (monster.isAlive()) monster.move(delta);
}

}  // namespace Brask::Quarvel
