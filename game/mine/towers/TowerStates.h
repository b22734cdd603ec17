#pragma once

#include "game/mine/towers/TowerController.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Carries an attack state's cool-down into the plain attack state when a skill ends.
struct TowerAttackStateParam {
    bool canAttack = true;
    float attackCooldownElapsedTime = 0.0f;
};

// Straight on to `Spawn`.
class TowerIdleState final : public TowerState {
public:
    [[nodiscard]] StateRef state() const override { return TowerStateID::Idle; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Appears; resumes a skill still running (for the time left), else waits.
class TowerSpawnState final : public TowerState {
public:
    [[nodiscard]] StateRef state() const override { return TowerStateID::Spawn; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override;
};

// Waits for a live monster on its floor.
class TowerWaitMonsterState : public TowerState {
public:
    [[nodiscard]] StateRef state() const override { return TowerStateID::WaitMonster; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    virtual void progressToNextState();
};

// Hits once per attack period while a live monster stands at the front.
class TowerAttackState : public TowerState {
public:
    [[nodiscard]] StateRef state() const override { return TowerStateID::Attack; }

    bool canAttack = true;
    float attackCooldownElapsedTime = 0.0f;

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override { attackCycle(delta); }
    void attackCycle(float delta);
    virtual void hit();
    virtual void progressToNextState();
};

// Waits for a monster while the skill runs.
class TowerSkillWaitMonsterState final : public TowerWaitMonsterState {
public:
    [[nodiscard]] StateRef state() const override { return TowerStateID::SkillWaitMonster; }

    float duration = 0.0f;

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void progressToNextState() override;
};

// Attacks with the skill's hit while it runs.
class TowerSkillAttackState final : public TowerAttackState {
public:
    [[nodiscard]] StateRef state() const override { return TowerStateID::SkillAttack; }

    float duration = 0.0f;

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void hit() override;
    void progressToNextState() override;
};

// Leaves the floor, undoing a running skill first.
class TowerRemoveState final : public TowerState {
public:
    [[nodiscard]] StateRef state() const override { return TowerStateID::Remove; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override;
    void _onExit(const StateRef& next) override;
};

// Back into the pool.
class TowerCleanUpState final : public TowerState {
public:
    [[nodiscard]] StateRef state() const override { return TowerStateID::CleanUp; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Template data: the animation of each state and the states that may not follow it.
LUM_RECORD(TowerIdleState, "Brask.Quarvel.TowerIdleState", "game_mine", animationName, loop, playOnEnter, bannedSerialStates)
LUM_RECORD(TowerSpawnState, "Brask.Quarvel.TowerSpawnState", "game_mine", animationName, loop, playOnEnter, bannedSerialStates)
LUM_RECORD(TowerWaitMonsterState, "Brask.Quarvel.TowerWaitMonsterState", "game_mine", animationName, loop, playOnEnter,
           bannedSerialStates)
LUM_RECORD(TowerAttackState, "Brask.Quarvel.TowerAttackState", "game_mine", animationName, loop, playOnEnter,
           bannedSerialStates)
LUM_RECORD(TowerSkillWaitMonsterState, "Brask.Quarvel.TowerSkillWaitMonsterState", "game_mine", animationName, loop,
           playOnEnter, bannedSerialStates)
LUM_RECORD(TowerSkillAttackState, "Brask.Quarvel.TowerSkillAttackState", "game_mine", animationName, loop,
           playOnEnter, bannedSerialStates)
LUM_RECORD(TowerRemoveState, "Brask.Quarvel.TowerRemoveState", "game_mine", animationName, loop, playOnEnter,
           bannedSerialStates)
LUM_RECORD(TowerCleanUpState, "Brask.Quarvel.TowerCleanUpState", "game_mine", animationName, loop, playOnEnter,
           bannedSerialStates)

}  // namespace Brask::Quarvel
