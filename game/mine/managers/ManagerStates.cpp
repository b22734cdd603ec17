/*
 * Drives a manager character from its pool and back. `StartUp` passes straight to `Spawn`, which
 * picks `Cooldown`, `Skill` or `Idle` from the item; `Skill` runs into `Cooldown` and that into
 * `Idle` by the shared timed update. `Remove`, asked for from outside, ends in `CleanUp`, which
 * recycles the character. `Cooldown` and `Remove` check the previous state on entry, because a
 * skill just left still has its multiplier applied.
 */
#include "game/mine/managers/ManagerStates.h"

#include "game/mine/bank/BankController.h"
#include "game/mine/warehouse/WarehouseController.h"

namespace Brask::Quarvel {

namespace {

// Compares by number; false when there is no previous state.
template <ManagerStation station>
[[nodiscard]] bool cameFrom(const std::shared_ptr<const ManagerStateID<station>>& prev,
                            const std::shared_ptr<const ManagerStateID<station>>& state) {
    return prev && prev->id() == state->id();
}

// The host of the station hears that its character has left.
void tellHost(ManagerController<ManagerStation::Elevator>& manager) {
    // The overload is picked by the controller's type; with no host instance the report is
    // dropped.
    if (const auto warehouse = WarehouseController::instance()) warehouse->onElevatorManagerRemoved(manager);
}
void tellHost(ManagerController<ManagerStation::Bank>& manager) {
    if (const auto bank = BankController::instance()) bank->onBankManagerRemoved(manager);
}

}  // namespace

template <ManagerStation station>
void ManagerStartUpState<station>::_onEnter(const StateRef&, const Param&) {
    static_cast<void>(this->managerCtrl().stateMachine().tryGoToState(ManagerStateID<station>::Spawn));
}

template <ManagerStation station>
void ManagerSpawnState<station>::_onEnter(const StateRef&, const Param&) {
    this->managerCtrl().playSpawnAnim();
}

template <ManagerStation station>
void ManagerSpawnState<station>::_update(float) {
    auto& manager = this->managerCtrl();
    if (!manager.isSpawnAnimEnd()) return;
    const auto& item = manager.manager();
    auto& machine = manager.stateMachine();
    // Cool-down is asked first, then a running skill. startSkill(true) applies the multiplier
    // again and moves to `Skill` itself, so that branch makes no state change of its own.
    if (item && item->isCoolingDown())
        static_cast<void>(machine.tryGoToState(ManagerStateID<station>::Cooldown));
    else if (item && item->isSkillActive())
        manager.startSkill(true);
    else
        static_cast<void>(machine.tryGoToState(ManagerStateID<station>::Idle));
}

template <ManagerStation station>
void TimedManagerState<station>::_update(float delta) {
    timedUpdate(delta);
    // Reaching the length exactly ends the state: with 20 seconds, a clock of 19.9 stays and 20.0
    // moves on. A length of 0 ends at the first update.
    if (this->stateTimerFrame() < duration()) return;
    const StateRef next = nextState();
    // The ban on this one successor is lifted before the change is forced, so the template's
    // banned list does not hold a timed state past its end.
    this->unbanSerialState(next);
    this->managerCtrl().stateMachine().forceGoToState(next);
}

template <ManagerStation station>
void ManagerSkillState<station>::_onEnter(const StateRef&, const Param&) {
    const auto& item = this->managerCtrl().manager();
    // The time left, not the whole skill: a 60-second skill resumed 40 seconds in lasts 20 here.
    skillDuration = item ? static_cast<float>(item->getSkillActiveTimeLeft()) : 0.0f;
}

template <ManagerStation station>
void ManagerCooldownState<station>::_onEnter(const StateRef& prev, const Param&) {
    auto& manager = this->managerCtrl();
    // Entered from `Spawn`, this character has applied no multiplier, so there is nothing to undo.
    if (cameFrom<station>(prev, ManagerStateID<station>::Skill)) manager.removeSkill();
    const auto& item = manager.manager();
    cooldownDuration = item ? static_cast<float>(item->getCooldownTimeLeft()) : 0.0f;
}

template <ManagerStation station>
void ManagerRemoveState<station>::_onEnter(const StateRef& prev, const Param&) {
    auto& manager = this->managerCtrl();
    // Coming from `Cooldown` the effect is already undone; this catches a skill cut short by the
    // removal.
    if (cameFrom<station>(prev, ManagerStateID<station>::Skill)) manager.removeSkill();
    manager.playRemoveAnim();
}

template <ManagerStation station>
void ManagerRemoveState<station>::_update(float) {
    auto& manager = this->managerCtrl();
    if (manager.isRemoveAnimEnd())
        static_cast<void>(manager.stateMachine().tryGoToState(ManagerStateID<station>::CleanUp));
}

template <ManagerStation station>
void ManagerRemoveState<station>::_onExit(const StateRef&) {
    // Sent on every way out, a forced one too, which is why ManagerSlot expects a report even
    // while it clears the post.
    tellHost(this->managerCtrl());
}

template <ManagerStation station>
void ManagerCleanUpState<station>::_onEnter(const StateRef&, const Param&) {
    this->managerCtrl().recycle();
}

// The header declares these extern, so a new state needs its line here too or it will not link.
template class ManagerStartUpState<ManagerStation::Elevator>;
template class ManagerSpawnState<ManagerStation::Elevator>;
template class ManagerIdleState<ManagerStation::Elevator>;
template class TimedManagerState<ManagerStation::Elevator>;
template class ManagerSkillState<ManagerStation::Elevator>;
template class ManagerCooldownState<ManagerStation::Elevator>;
template class ManagerRemoveState<ManagerStation::Elevator>;
template class ManagerCleanUpState<ManagerStation::Elevator>;
template class ManagerStartUpState<ManagerStation::Bank>;
template class ManagerSpawnState<ManagerStation::Bank>;
template class ManagerIdleState<ManagerStation::Bank>;
template class TimedManagerState<ManagerStation::Bank>;
template class ManagerSkillState<ManagerStation::Bank>;
template class ManagerCooldownState<ManagerStation::Bank>;
template class ManagerRemoveState<ManagerStation::Bank>;
template class ManagerCleanUpState<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
