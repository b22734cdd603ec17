#pragma once

#include "game/mine/elevator/ElevatorController.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// At the start point, heading for the floor after the saved one; the trip
// begins in the next frame, so a second request for `Idle` right after the
// machine's start (the elevator's own start makes one) skips no floor.
class ElevatorIdleState final : public ElevatorState {
public:
    [[nodiscard]] StateRef state() const override { return ElevatorStateID::Idle; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override;
};

// Takes the level's and the modifier's numbers for the next trip.
class ElevatorUpdateStatusState final : public ElevatorState {
public:
    [[nodiscard]] StateRef state() const override { return ElevatorStateID::UpdateStatus; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float) override {}
};

// Rides down to the next floor, or on past the lowest unlocked one.
class ElevatorMoveToFloorState final : public ElevatorState {
public:
    [[nodiscard]] StateRef state() const override { return ElevatorStateID::MoveToFloor; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void _onExit(const StateRef& next) override;
};

// Fills the cargo from the floor's pile.
class ElevatorLoadMoneyState final : public ElevatorState {
public:
    [[nodiscard]] StateRef state() const override { return ElevatorStateID::LoadMoney; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void _onExit(const StateRef& next) override;
};

// Rides back up to the start point.
class ElevatorMoveToWarehouseState final : public ElevatorState {
public:
    [[nodiscard]] StateRef state() const override { return ElevatorStateID::MoveToWarehouse; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void _onExit(const StateRef& next) override;
};

// Empties the cargo into the warehouse.
class ElevatorOffloadMoneyState final : public ElevatorState {
public:
    [[nodiscard]] StateRef state() const override { return ElevatorStateID::OffloadMoney; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    void _onExit(const StateRef& next) override;
};

// Stopped until the next start.
class ElevatorCleanUpState final : public ElevatorState {
public:
    [[nodiscard]] StateRef state() const override { return ElevatorStateID::CleanUp; }

protected:
    void _update(float) override {}
};

// Template data: the states that may not follow each state.
LUM_RECORD(ElevatorIdleState, "Brask.Quarvel.ElevatorIdleState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorUpdateStatusState, "Brask.Quarvel.ElevatorUpdateStatusState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorMoveToFloorState, "Brask.Quarvel.ElevatorMoveToFloorState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorLoadMoneyState, "Brask.Quarvel.ElevatorLoadMoneyState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorMoveToWarehouseState, "Brask.Quarvel.ElevatorMoveToWarehouseState", "game_mine",
           bannedSerialStates)
LUM_RECORD(ElevatorOffloadMoneyState, "Brask.Quarvel.ElevatorOffloadMoneyState", "game_mine", bannedSerialStates)
LUM_RECORD(ElevatorCleanUpState, "Brask.Quarvel.ElevatorCleanUpState", "game_mine", bannedSerialStates)

}  // namespace Brask::Quarvel
