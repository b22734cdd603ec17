/*
 * Declares one class for each step of a transporter's round, each tied to its id by state(). They
 * hold no data of their own: amounts, speeds and positions live in the TransporterController that
 * the base class finds on the same scene object. States that finish on entry have an empty update,
 * and those that take time override update and exit as well. The records at the end expose each
 * state's banned successors to the template data, which can therefore forbid a change that the
 * code asks for.
 */
#pragma once

#include "game/mine/delivery/TransporterController.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Straight on to `UpdateStatus`.
class TransporterIdleState final : public TransporterState {
public:
    [[nodiscard]] StateRef state() const override { return TransporterStateID::Idle; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    // Empty, as the request for the next state is made on entry; no update repeats it.
    void _update(float) override {}
};

// Takes the bank level's and the modifier's numbers for the next round.
class TransporterUpdateStatusState final : public TransporterState {
public:
    [[nodiscard]] StateRef state() const override { return TransporterStateID::UpdateStatus; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    // The numbers are taken once on entry, so a skill or upgrade that comes later in the round
    // waits for the next pass through here.
    void _update(float) override {}
};

// Walks to the warehouse end, even when nothing waits there.
class TransporterMoveToWarehouseState final : public TransporterState {
public:
    [[nodiscard]] StateRef state() const override { return TransporterStateID::MoveToWarehouse; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    // Arrival at the warehouse end leads to `LoadMoney`.
    void _update(float delta) override;
    // Switches the walking display off again, so the transporter does not appear to walk while it
    // loads.
    void _onExit(const StateRef& next) override;
};

// Reserves and loads its share of the warehouse's free money.
class TransporterLoadMoneyState final : public TransporterState {
public:
    [[nodiscard]] StateRef state() const override { return TransporterStateID::LoadMoney; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    // One loading step per update until the reserved amount is reached.
    void _update(float delta) override;
    // Moves the loaded money from the warehouse into the cargo.
    void _onExit(const StateRef& next) override;
};

// Walks back to the bank end.
class TransporterMoveToBankState final : public TransporterState {
public:
    [[nodiscard]] StateRef state() const override { return TransporterStateID::MoveToBank; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    // Arrival at the bank end leads to `OffloadMoney`, also with an empty cargo.
    void _update(float delta) override;
    void _onExit(const StateRef& next) override;
};

// Unloads into the bank.
class TransporterOffloadMoneyState final : public TransporterState {
public:
    [[nodiscard]] StateRef state() const override { return TransporterStateID::OffloadMoney; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    void _update(float delta) override;
    // Takes the unloaded money out of the cargo and credits it to the bank.
    void _onExit(const StateRef& next) override;
};

// Back into the pool.
class TransporterCleanUpState final : public TransporterState {
public:
    [[nodiscard]] StateRef state() const override { return TransporterStateID::CleanUp; }

protected:
    void _onEnter(const StateRef& prev, const Param& param) override;
    // Nothing is left to do once entry has recycled the transporter.
    void _update(float) override {}
};

// Template data: the states that may not follow each state.
LUM_RECORD(TransporterIdleState, "Brask.Quarvel.TransporterIdleState", "game_mine", bannedSerialStates)
LUM_RECORD(TransporterUpdateStatusState, "Brask.Quarvel.TransporterUpdateStatusState", "game_mine",
           bannedSerialStates)
LUM_RECORD(TransporterMoveToWarehouseState, "Brask.Quarvel.TransporterMoveToWarehouseState", "game_mine",
           bannedSerialStates)
LUM_RECORD(TransporterLoadMoneyState, "Brask.Quarvel.TransporterLoadMoneyState", "game_mine", bannedSerialStates)
LUM_RECORD(TransporterMoveToBankState, "Brask.Quarvel.TransporterMoveToBankState", "game_mine", bannedSerialStates)
LUM_RECORD(TransporterOffloadMoneyState, "Brask.Quarvel.TransporterOffloadMoneyState", "game_mine",
           bannedSerialStates)
LUM_RECORD(TransporterCleanUpState, "Brask.Quarvel.TransporterCleanUpState", "game_mine", bannedSerialStates)

}  // namespace Brask::Quarvel
