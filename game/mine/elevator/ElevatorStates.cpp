/*
 * Drives the elevator's round trip: the states call the controller on entry and per frame, then
 * ask the machine for the next state. Idle restores the saved floor, UpdateStatus refreshes the
 * numbers, and MoveToFloor and LoadMoney alternate until the cargo is full or no floor is left.
 * Then the elevator rides up, unloads and returns to UpdateStatus. Saving sits in the exit
 * handlers, so it also happens when a state is left early.
 */
#include "game/mine/elevator/ElevatorStates.h"

#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"

namespace Brask::Quarvel {

void ElevatorIdleState::_onEnter(const StateRef&, const Param&) {
    auto& elevator = elevatorCtrl();
    elevator.moveToStartPoint();
    elevator.setCurrentFloor(UserProfileController::instance().getElevatorCurrentFloor(QuarvelController::mapID()));
}

void ElevatorIdleState::_update(float) {
    static_cast<void>(elevatorCtrl().stateMachine().tryGoToState(ElevatorStateID::UpdateStatus));
}

void ElevatorUpdateStatusState::_onEnter(const StateRef&, const Param&) {
    auto& elevator = elevatorCtrl();
    elevator.updateElevator();
    static_cast<void>(elevator.stateMachine().tryGoToState(ElevatorStateID::MoveToFloor));
}

void ElevatorMoveToFloorState::_onEnter(const StateRef&, const Param&) {
    auto& elevator = elevatorCtrl();
    // Counts up before aiming: 0, the value after a ride up, becomes floor 1, and a restored 2
    // becomes 3.
    elevator.goToNextFloor();
    if (!elevator.aimAtNextFloor())
        static_cast<void>(elevator.stateMachine().tryGoToState(ElevatorStateID::MoveToWarehouse));
}

void ElevatorMoveToFloorState::_update(float delta) {
    auto& elevator = elevatorCtrl();
    if (elevator.move(delta)) static_cast<void>(elevator.stateMachine().tryGoToState(ElevatorStateID::LoadMoney));
}

void ElevatorMoveToFloorState::_onExit(const StateRef&) {
    auto& elevator = elevatorCtrl();
    // Runs as well when no floor was left: with 3 unlocked floors it saves 4, and a restart then
    // tries 5 and rides up again.
    elevator.saveCurrentFloor(elevator.nextFloorNo());
}

void ElevatorLoadMoneyState::_onEnter(const StateRef&, const Param&) { elevatorCtrl().startLoading(); }

void ElevatorLoadMoneyState::_update(float delta) {
    auto& elevator = elevatorCtrl();
    // Tested before stepping, so an empty pile, whose target is 0, finishes in the first frame
    // without a step.
    if (!elevator.loadingDone()) {
        elevator.loadStep(delta);
        return;
    }
    const bool full = elevator.finishLoading();
    static_cast<void>(elevator.stateMachine().tryGoToState(full ? ElevatorStateID::MoveToWarehouse
                                                                : ElevatorStateID::MoveToFloor));
}

void ElevatorLoadMoneyState::_onExit(const StateRef&) { elevatorCtrl().saveLoading(); }

void ElevatorMoveToWarehouseState::_onEnter(const StateRef&, const Param&) { elevatorCtrl().aimAtStartPoint(); }

void ElevatorMoveToWarehouseState::_update(float delta) {
    auto& elevator = elevatorCtrl();
    if (elevator.move(delta)) static_cast<void>(elevator.stateMachine().tryGoToState(ElevatorStateID::OffloadMoney));
}

void ElevatorMoveToWarehouseState::_onExit(const StateRef&) {
    auto& elevator = elevatorCtrl();
    // Back to 0 so that the next MoveToFloor begins at floor 1, after a restart too.
    elevator.resetNextFloor();
    elevator.saveCurrentFloor(0);
}

void ElevatorOffloadMoneyState::_onEnter(const StateRef&, const Param&) { elevatorCtrl().startUnloading(); }

void ElevatorOffloadMoneyState::_update(float delta) {
    auto& elevator = elevatorCtrl();
    if (elevator.unloadingDone()) {
        static_cast<void>(elevator.stateMachine().tryGoToState(ElevatorStateID::UpdateStatus));
        return;
    }
    elevator.unloadStep(delta);
}

void ElevatorOffloadMoneyState::_onExit(const StateRef&) { elevatorCtrl().finishUnloading(); }

}  // namespace Brask::Quarvel
