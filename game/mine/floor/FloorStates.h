#pragma once

#include "game/mine/floor/FloorController.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Fresh from the pool: on to `Idle` once the floor is initialised.
class FloorStartupState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::Startup; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Sorts the floor by its record: blocked, locked or unlocked.
class FloorIdleState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::Idle; }

protected:
    bool _isReady(const Param&) override { return floorCtrl().initFinished(); }
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// A rock blocks the floor.
class FloorBlockedState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::Blocked; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Not bought yet.
class FloorLockedState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::Locked; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Bought: plays the unlock when just bought (parameter true), then places
// the saved tower or starts the monsters.
class FloorUnlockState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::Unlock; }

    bool newUnlocked = false;
    bool unlockFloorAnimStart = false;

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override;

private:
    void goOn();
};

// One monster, then the fight.
class FloorSpawnMonsterState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::SpawnMonster; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// The fight: the next monster once the respawn interval has passed while a spawn is possible.
class FloorBattleState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::Battle; }

    float spawnMonsterCooldown = 0.0f;
    bool onInit = false;

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
};

// Pays one kill (the parameter is the reward multiplier), then back to the fight.
class FloorGenerateMoneyState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::GenerateMoney; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override;
};

// Places the next tower (the parameter: while the floor is being built).
class FloorSpawnTowerState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::SpawnTower; }

    bool onInit = false;

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _onExit(const StateRef& next) override;
    void _update(float) override {}
};

// Back into the pool.
class FloorCleanUpState final : public FloorState {
public:
    [[nodiscard]] StateRef state() const override { return FloorStateID::CleanUp; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Template data: the states that may not follow each state.
LUM_RECORD(FloorStartupState, "Brask.Quarvel.FloorStartupState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorIdleState, "Brask.Quarvel.FloorIdleState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorBlockedState, "Brask.Quarvel.FloorBlockedState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorLockedState, "Brask.Quarvel.FloorLockedState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorUnlockState, "Brask.Quarvel.FloorUnlockState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorSpawnMonsterState, "Brask.Quarvel.FloorSpawnMonsterState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorBattleState, "Brask.Quarvel.FloorBattleState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorGenerateMoneyState, "Brask.Quarvel.FloorGenerateMoneyState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorSpawnTowerState, "Brask.Quarvel.FloorSpawnTowerState", "game_mine", bannedSerialStates)
LUM_RECORD(FloorCleanUpState, "Brask.Quarvel.FloorCleanUpState", "game_mine", bannedSerialStates)

}  // namespace Brask::Quarvel
