#pragma once

#include "game/mine/monster/MonsterController.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Waits for its floor's initialisation, then appears.
class MonsterIdleState final : public MonsterState {
public:
    [[nodiscard]] StateRef state() const override { return MonsterStateID::Idle; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Hidden for a random moment of up to 0.5 s, then fades in; leaving for
// `MoveFront` puts the monster in its floor's queue.
class MonsterSpawnState : public MonsterState {
public:
    [[nodiscard]] StateRef state() const override { return MonsterStateID::Spawn; }

    bool hidden = false;
    float spawnTimeOffset = 0.0f;
    float time = 0.0f;
    bool spawned = false;

protected:
    bool _isReady(const Param&) override { return monsterCtrl().initialized(); }
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void _onExit(const StateRef& next) override;
};

// Walks to its place in the queue.
class MonsterMoveFrontState : public MonsterState {
public:
    [[nodiscard]] StateRef state() const override { return MonsterStateID::MoveFront; }

protected:
    bool _isReady(const Param&) override { return monsterCtrl().initialized() && sgn(monsterCtrl().currentHP()) > 0; }
    void _update(float delta) override { monsterCtrl().move(delta); }
};

// One hit (a `MonsterDamageParam`): hit points drop, a number floats up,
// then the flash and back to walking, or death.
class MonsterDamageState : public MonsterState {
public:
    [[nodiscard]] StateRef state() const override { return MonsterStateID::Damage; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void _onExit(const StateRef& next) override;
};

// Flashes, drops a coin or a television and, when its animation has ended,
// has the kill paid and cleans up.
class MonsterDieState : public MonsterState {
public:
    [[nodiscard]] StateRef state() const override { return MonsterStateID::Die; }

    BigIntFloat rewardMultiplier;

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void _onExit(const StateRef& next) override;
    // The entry without the drop: the animation, the bans and the flash.
    void enterDying(const StateRef& prev, const Param& param);
};

// Back into the pool.
class MonsterCleanUpState final : public MonsterState {
public:
    [[nodiscard]] StateRef state() const override { return MonsterStateID::CleanUp; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Template data: the animation of each state and the states that may not follow it.
LUM_RECORD(MonsterIdleState, "Brask.Quarvel.MonsterIdleState", "game_mine", animationName, loop, playOnEnter, bannedSerialStates)
LUM_RECORD(MonsterSpawnState, "Brask.Quarvel.MonsterSpawnState", "game_mine", animationName, loop, playOnEnter, bannedSerialStates)
LUM_RECORD(MonsterMoveFrontState, "Brask.Quarvel.MonsterMoveFrontState", "game_mine", animationName, loop, playOnEnter, bannedSerialStates)
LUM_RECORD(MonsterDamageState, "Brask.Quarvel.MonsterDamageState", "game_mine", animationName, loop, playOnEnter, bannedSerialStates)
LUM_RECORD(MonsterDieState, "Brask.Quarvel.MonsterDieState", "game_mine", animationName, loop, playOnEnter, bannedSerialStates)
LUM_RECORD(MonsterCleanUpState, "Brask.Quarvel.MonsterCleanUpState", "game_mine", animationName, loop, playOnEnter, bannedSerialStates)

}  // namespace Brask::Quarvel
