/*
 * Drives a transporter's round by calling the controller and asking its machine for the next
 * state. `Idle` and `UpdateStatus` pass on as soon as they are entered, while the walking and
 * money states wait in their updates until the controller reports arrival or a finished amount.
 * Entry prepares a phase and exit closes it, so the money is settled by leaving a state rather
 * than by the last step.
 */
#include "game/mine/delivery/TransporterStates.h"

namespace Brask::Quarvel {

void TransporterIdleState::_onEnter(const StateRef&, const Param&) {
    static_cast<void>(transporterCtrl().stateMachine().tryGoToState(TransporterStateID::UpdateStatus));
}

void TransporterUpdateStatusState::_onEnter(const StateRef&, const Param&) {
    auto& transporter = transporterCtrl();
    // Comes before the change of state, because the walk and the loading that follow use these
    // numbers.
    transporter.updateTransporter();
    static_cast<void>(transporter.stateMachine().tryGoToState(TransporterStateID::MoveToWarehouse));
}

void TransporterMoveToWarehouseState::_onEnter(const StateRef&, const Param&) {
    auto& transporter = transporterCtrl();
    transporter.aimAtWarehouse();
    transporter.setMoving(true);
}

void TransporterMoveToWarehouseState::_update(float delta) {
    auto& transporter = transporterCtrl();
    if (transporter.move(delta))
        static_cast<void>(transporter.stateMachine().tryGoToState(TransporterStateID::LoadMoney));
}

void TransporterMoveToWarehouseState::_onExit(const StateRef&) { transporterCtrl().setMoving(false); }

void TransporterLoadMoneyState::_onEnter(const StateRef&, const Param&) { transporterCtrl().startLoading(); }

void TransporterLoadMoneyState::_update(float delta) {
    auto& transporter = transporterCtrl();
    // Tested before stepping, so an empty reservation leaves on the first update, and a full one
    // on the update after its last step.
    if (transporter.loadingDone()) {
        static_cast<void>(transporter.stateMachine().tryGoToState(TransporterStateID::MoveToBank));
        // Without this return an empty load would reach loadStep(), which divides by the reserved
        // amount.
        return;
    }
    transporter.loadStep(delta);
}

// The cargo is filled here, before the unloading state reads it.
void TransporterLoadMoneyState::_onExit(const StateRef&) { transporterCtrl().finishLoading(); }

void TransporterMoveToBankState::_onEnter(const StateRef&, const Param&) {
    auto& transporter = transporterCtrl();
    transporter.aimAtBank();
    transporter.setMoving(true);
}

void TransporterMoveToBankState::_update(float delta) {
    auto& transporter = transporterCtrl();
    if (transporter.move(delta))
        static_cast<void>(transporter.stateMachine().tryGoToState(TransporterStateID::OffloadMoney));
}

void TransporterMoveToBankState::_onExit(const StateRef&) { transporterCtrl().setMoving(false); }

void TransporterOffloadMoneyState::_onEnter(const StateRef&, const Param&) { transporterCtrl().startUnloading(); }

void TransporterOffloadMoneyState::_update(float delta) {
    auto& transporter = transporterCtrl();
    // An empty cargo is done at once, and the next round begins.
    if (transporter.unloadingDone()) {
        static_cast<void>(transporter.stateMachine().tryGoToState(TransporterStateID::UpdateStatus));
        return;
    }
    transporter.unloadStep(delta);
}

void TransporterOffloadMoneyState::_onExit(const StateRef&) { transporterCtrl().finishUnloading(); }

// Asks for no further state; the transporter waits in its pool until it is taken out and started
// again.
void TransporterCleanUpState::_onEnter(const StateRef&, const Param&) { transporterCtrl().recycle(); }

}  // namespace Brask::Quarvel
