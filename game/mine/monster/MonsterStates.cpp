/*
 * Implements the monster's life as a chain of states. Idle asks for Spawn, whose tween end leads
 * to MoveFront; a hit enters Damage, which returns to MoveFront or goes on to Die. Die waits for
 * its animation, has the kill paid and asks for CleanUp, which pools the monster. The states share
 * the monster's hit points and its onHitCounter.
 */
#include "game/mine/monster/MonsterStates.h"

#include <memory>

#include "game/mine/MineRandom.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/monster/MonsterDamageParam.h"
#include "game/mine/monster/MonsterUIPanel.h"
#include "game/mine/root/GameForMine.h"
#include "game/mine/root/QuarvelController.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

void MonsterIdleState::_onEnter(const StateRef& prev, const Param& param) {
    MonsterState::_onEnter(prev, param);
    // Spawn is ready only after initialize has run, and Idle's own update does not ask again.
    static_cast<void>(monsterCtrl().stateMachine().tryGoToState(MonsterStateID::Spawn));
}

void MonsterSpawnState::_onEnter(const StateRef& prev, const Param& param) {
    MonsterState::_onEnter(prev, param);
    monsterCtrl().DisableRender();
    spawnTimeOffset = MineRandom::instance().range(0.0f, 0.5f);
    time = 0.0f;
    spawned = false;
}

void MonsterSpawnState::_update(float delta) {
    time += delta;
    // With an offset of 0.3 and steps of 0.125 the monster appears on the third update, at 0.375.
    // The flag is set once a panel exists, so a missing panel means another try next update.
    if (spawned || time < spawnTimeOffset) return;
    const auto& panel = monsterCtrl().monsterUIPanel();
    if (!panel) return;
    spawned = true;
    panel->startSpawnTween();
    monsterCtrl().EnableRender();
}

void MonsterSpawnState::_onExit(const StateRef& next) {
    // The floor is told only when the monster goes on to walk; other exits do not queue it.
    if (!next || next->id() != MonsterStateID::MoveFront->id()) return;
    if (const auto floor = monsterCtrl().floorCtrl()) floor->onMonsterSpawned(monsterCtrl());
    if (!spawned)
        Platform::Debug::logError("Monster Leaving Spawn State has not spawned, Next State: " + next->toString(),
                                  monsterCtrl().sceneObject().get());
}

void MonsterDamageState::_onEnter(const StateRef& prev, const Param& param) {
    MonsterState::_onEnter(prev, param);
    const auto hit = param.as<std::shared_ptr<const MonsterDamageParam>>();
    if (!hit) return;
    auto& monster = monsterCtrl();
    // Hit points are not clamped: 30 less a hit of 50 leaves -20, which isAlive treats as dead.
    monster.applyDamage(hit->damage);
    monster.spawnMonsterDamage(hit->damage);
    if (monster.isAlive()) {
        monster.displayOnHit(true);
        return;
    }
    // The killing hit's multiplier travels as the parameter of Die, which keeps it until the kill
    // is paid.
    static_cast<void>(monster.stateMachine().tryGoToState(
        MonsterStateID::Die, std::make_shared<const BigIntFloat>(hit->rewardMultiplier)));
}

void MonsterDamageState::_update(float delta) {
    auto& monster = monsterCtrl();
    // A dead monster leaves through Die, requested on entry, not back to walking.
    if (!monster.isAlive()) return;
    // Tested before subtracting: a flash of 0.1 with steps of 0.0625 falls to 0.0375, then -0.025,
    // and the third update leaves.
    if (monster.onHitCounter < 0.0f)
        static_cast<void>(monster.stateMachine().tryGoToState(MonsterStateID::MoveFront));
    else
        monster.onHitCounter -= delta;
}

void MonsterDamageState::_onExit(const StateRef&) { monsterCtrl().displayOnHit(false); }

void MonsterDieState::_onEnter(const StateRef& prev, const Param& param) {
    enterDying(prev, param);
    const auto& panel = monsterCtrl().monsterUIPanel();
    if (GameForMine::instance().nextDropIsTV(QuarvelController::mapID()))
        panel->StartDropTVAnimation();
    else
        panel->StartDropCoinAnimation();
}

void MonsterDieState::enterDying(const StateRef& prev, const Param& param) {
    MonsterState::_onEnter(prev, param);
    const auto multiplier = param.as<std::shared_ptr<const BigIntFloat>>();
    // A death that carries no multiplier is paid at One.
    rewardMultiplier = multiplier ? *multiplier : BigIntFloat::One();
    // A dying monster takes no more hits and dies once: its pool clears the
    // template's bans, so they are set again on every death.
    for (const auto& banned : {MonsterStateID::Spawn, MonsterStateID::MoveFront, MonsterStateID::Damage,
                               MonsterStateID::Die})
        if (canSerial(banned)) banSerialState(banned);
    monsterCtrl().displayOnHit(true);
}

void MonsterDieState::_update(float delta) {
    auto& monster = monsterCtrl();
    if (monster.onHitCounter < 0.0f)
        monster.displayOnHit(false);
    else
        monster.onHitCounter -= delta;
    if (!monster.isCurrentAnimEnd()) return;
    // Paid before CleanUp, because clear drops the floor and initialized_, after which
    // onMonsterDie does nothing.
    monster.onMonsterDie(rewardMultiplier);
    static_cast<void>(monster.stateMachine().tryGoToState(MonsterStateID::CleanUp));
}

void MonsterDieState::_onExit(const StateRef&) { monsterCtrl().displayOnHit(false); }

void MonsterCleanUpState::_onEnter(const StateRef& prev, const Param& param) {
    MonsterState::_onEnter(prev, param);
    auto& monster = monsterCtrl();
    monster.monsterUIPanel()->resetSpawnTween();
    // Cleared before recycling, so the pool gets a monster with no floor and no running flash.
    monster.clear();
    monster.recycle();
}

}  // namespace Brask::Quarvel
