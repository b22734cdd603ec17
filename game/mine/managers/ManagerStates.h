/*
 * Declares the seven states of a manager character's machine and the timed base that two of them
 * share. Each state reaches its controller through the ManagerState base; the item and the machine
 * are shared there, and the states themselves keep no data but the two durations. Moves come from
 * a state's own entry or update, from the timed base when its clock runs out, and from outside
 * calls that start a skill or ask for removal. The lists at the end give each station its concrete
 * types, with the banned successors as data.
 */
#pragma once

#include "game/mine/managers/ManagerController.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Fresh from the pool: on to `Spawn`.
template <ManagerStation station>
class ManagerStartUpState final : public ManagerState<station> {
public:
    using typename ManagerState<station>::StateRef;
    using typename ManagerState<station>::Param;
    [[nodiscard]] StateRef state() const override { return ManagerStateID<station>::StartUp; }

protected:
    // Asks for `Spawn` on entry already, which is why _update has nothing to do.
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Appears, then resumes what the item's stamps say: cooling down, a skill
// still running (applied again, not stamped again) or idle.
template <ManagerStation station>
class ManagerSpawnState final : public ManagerState<station> {
public:
    using typename ManagerState<station>::StateRef;
    using typename ManagerState<station>::Param;
    [[nodiscard]] StateRef state() const override { return ManagerStateID<station>::Spawn; }

protected:
    // Starts the animation only; the choice of what follows waits for _update.
    void _onEnter(const StateRef& prev, const Param& param) override;
    // Polls for the animation's end, then takes one of three ways: `Cooldown`, `Skill` through
    // startSkill(true), or `Idle`, which also serves a character without an item.
    void _update(float) override;
};

// Waits for the skill or the host's removal.
template <ManagerStation station>
class ManagerIdleState final : public ManagerState<station> {
public:
    using typename ManagerState<station>::StateRef;
    [[nodiscard]] StateRef state() const override { return ManagerStateID<station>::Idle; }

protected:
    // Nothing to time here: a skill start or a removal request from outside moves the machine on.
    void _update(float) override {}
};

// A state that lasts `duration` seconds of its own clock, then moves on to
// `nextState` (unbanned and forced).
template <ManagerStation station>
class TimedManagerState : public ManagerState<station> {
public:
    using typename ManagerState<station>::StateRef;

    // Read at every update, so a subclass must have its value set by the time _onEnter returns; 0
    // ends the state at its first update.
    [[nodiscard]] virtual float duration() const = 0;
    // Asked once the time is up. The change is forced past the banned list, so a subclass must
    // name a state that may really follow.
    [[nodiscard]] virtual StateRef nextState() const = 0;

protected:
    // Runs timedUpdate, then checks the clock. A subclass that overrides this instead of
    // timedUpdate loses the timed exit unless it calls the base.
    void _update(float delta) override;
    // Hook for work at each update; it also runs in the update that ends the state, before the
    // time is checked.
    virtual void timedUpdate(float /*delta*/) {}
};

// The skill runs for what is left of it by the item's stamp.
template <ManagerStation station>
class ManagerSkillState final : public TimedManagerState<station> {
public:
    using typename ManagerState<station>::StateRef;
    using typename ManagerState<station>::Param;
    [[nodiscard]] StateRef state() const override { return ManagerStateID<station>::Skill; }
    [[nodiscard]] float duration() const override { return skillDuration; }
    // `Cooldown` undoes the multiplier on entry, so any other successor would have to call
    // removeSkill itself.
    [[nodiscard]] StateRef nextState() const override { return ManagerStateID<station>::Cooldown; }

    // Seconds, taken from the item at each entry; without an item it is 0 and the skill ends at
    // the first update.
    float skillDuration = 0.0f;

protected:
    // Reads the time left and no more: applying the multiplier and stamping the start belong to
    // startSkill, which comes before this state.
    void _onEnter(const StateRef& prev, const Param& param) override;
};

// The cool-down after a skill; leaving the skill undoes its effect.
template <ManagerStation station>
class ManagerCooldownState final : public TimedManagerState<station> {
public:
    using typename ManagerState<station>::StateRef;
    using typename ManagerState<station>::Param;
    [[nodiscard]] StateRef state() const override { return ManagerStateID<station>::Cooldown; }
    [[nodiscard]] float duration() const override { return cooldownDuration; }
    // The multiplier needs no care on the way to `Idle`, since entering the cool-down already
    // dealt with it.
    [[nodiscard]] StateRef nextState() const override { return ManagerStateID<station>::Idle; }

    // Seconds left at entry, so a character spawned 100 seconds into a 300-second cool-down waits
    // 200.
    float cooldownDuration = 0.0f;

protected:
    // prev matters: coming from `Skill` removes the multiplier, coming from `Spawn` does not.
    void _onEnter(const StateRef& prev, const Param& param) override;
};

// Leaves the station (undoing a running skill), then tells the host.
template <ManagerStation station>
class ManagerRemoveState final : public ManagerState<station> {
public:
    using typename ManagerState<station>::StateRef;
    using typename ManagerState<station>::Param;
    [[nodiscard]] StateRef state() const override { return ManagerStateID<station>::Remove; }

protected:
    // Undoes the multiplier when prev is `Skill`, then starts the animation. In a normal swap the
    // post still holds the character at this point.
    void _onEnter(const StateRef& prev, const Param& param) override;
    // Asks for `CleanUp` once the animation has ended, and asks again at the next update if the
    // machine did not move.
    void _update(float) override;
    // Reports here rather than in `CleanUp`, so a character sent to `CleanUp` from another state
    // makes no removal report.
    void _onExit(const StateRef& next) override;
};

// Back into the pool.
template <ManagerStation station>
class ManagerCleanUpState final : public ManagerState<station> {
public:
    using typename ManagerState<station>::StateRef;
    using typename ManagerState<station>::Param;
    [[nodiscard]] StateRef state() const override { return ManagerStateID<station>::CleanUp; }

protected:
    // Calls recycle() at once, so whatever still has to read the character must run before this
    // state is entered.
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// The bodies are built in ManagerStates.cpp; a new state needs a line for each station both here
// and there. TimedManagerState is listed as well, since its _update body also lives there.
extern template class ManagerStartUpState<ManagerStation::Elevator>;
extern template class ManagerSpawnState<ManagerStation::Elevator>;
extern template class ManagerIdleState<ManagerStation::Elevator>;
extern template class TimedManagerState<ManagerStation::Elevator>;
extern template class ManagerSkillState<ManagerStation::Elevator>;
extern template class ManagerCooldownState<ManagerStation::Elevator>;
extern template class ManagerRemoveState<ManagerStation::Elevator>;
extern template class ManagerCleanUpState<ManagerStation::Elevator>;
extern template class ManagerStartUpState<ManagerStation::Bank>;
extern template class ManagerSpawnState<ManagerStation::Bank>;
extern template class ManagerIdleState<ManagerStation::Bank>;
extern template class TimedManagerState<ManagerStation::Bank>;
extern template class ManagerSkillState<ManagerStation::Bank>;
extern template class ManagerCooldownState<ManagerStation::Bank>;
extern template class ManagerRemoveState<ManagerStation::Bank>;
extern template class ManagerCleanUpState<ManagerStation::Bank>;

using ElevatorManagerStartUpState = ManagerStartUpState<ManagerStation::Elevator>;
using ElevatorManagerSpawnState = ManagerSpawnState<ManagerStation::Elevator>;
using ElevatorManagerIdleState = ManagerIdleState<ManagerStation::Elevator>;
using ElevatorManagerSkillState = ManagerSkillState<ManagerStation::Elevator>;
using ElevatorManagerCooldownState = ManagerCooldownState<ManagerStation::Elevator>;
using ElevatorManagerRemoveState = ManagerRemoveState<ManagerStation::Elevator>;
using ElevatorManagerCleanUpState = ManagerCleanUpState<ManagerStation::Elevator>;
using BankManagerStartUpState = ManagerStartUpState<ManagerStation::Bank>;
using BankManagerSpawnState = ManagerSpawnState<ManagerStation::Bank>;
using BankManagerIdleState = ManagerIdleState<ManagerStation::Bank>;
using BankManagerSkillState = ManagerSkillState<ManagerStation::Bank>;
using BankManagerCooldownState = ManagerCooldownState<ManagerStation::Bank>;
using BankManagerRemoveState = ManagerRemoveState<ManagerStation::Bank>;
using BankManagerCleanUpState = ManagerCleanUpState<ManagerStation::Bank>;

// Template data: the states that may not follow each state.
LUM_RECORD(ElevatorManagerStartUpState, "Brask.Quarvel.ElevatorManagerStartUpState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorManagerSpawnState, "Brask.Quarvel.ElevatorManagerSpawnState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorManagerIdleState, "Brask.Quarvel.ElevatorManagerIdleState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorManagerSkillState, "Brask.Quarvel.ElevatorManagerSkillState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorManagerCooldownState, "Brask.Quarvel.ElevatorManagerCooldownState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorManagerRemoveState, "Brask.Quarvel.ElevatorManagerRemoveState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorManagerCleanUpState, "Brask.Quarvel.ElevatorManagerCleanUpState", "game_mine", bannedSerialStates)
LUM_RECORD(BankManagerStartUpState, "Brask.Quarvel.BankManagerStartUpState", "game_mine", bannedSerialStates)
LUM_RECORD(BankManagerSpawnState, "Brask.Quarvel.BankManagerSpawnState", "game_mine", bannedSerialStates)
LUM_RECORD(BankManagerIdleState, "Brask.Quarvel.BankManagerIdleState", "game_mine", bannedSerialStates)
LUM_RECORD(BankManagerSkillState, "Brask.Quarvel.BankManagerSkillState", "game_mine", bannedSerialStates)
LUM_RECORD(BankManagerCooldownState, "Brask.Quarvel.BankManagerCooldownState", "game_mine", bannedSerialStates)
LUM_RECORD(BankManagerRemoveState, "Brask.Quarvel.BankManagerRemoveState", "game_mine", bannedSerialStates)
LUM_RECORD(BankManagerCleanUpState, "Brask.Quarvel.BankManagerCleanUpState", "game_mine", bannedSerialStates)

}  // namespace Brask::Quarvel
