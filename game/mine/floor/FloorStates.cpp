/*
 * Drives a floor from start to battle, with each state asking the floor's state machine for the
 * next. Startup leads to Idle, which reads the floor's record and picks Blocked, Locked or Unlock.
 * Unlock hands over a stored tower or goes to SpawnMonster, after which SpawnMonster and Battle
 * alternate. GenerateMoney and SpawnTower both lead back to Battle. The bool parameter of a
 * transition is copied into a field on entry, because _update and _onExit do not receive it.
 */
#include "game/mine/floor/FloorStates.h"

#include <memory>

#include "game/mine/root/GameForMine.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

namespace {

// The type is checked before the value is read, so a parameter that is not a bool counts as false.
[[nodiscard]] bool boolParam(const LumEngine::Dynamic& param) { return param.is<bool>() && param.as<bool>(); }

}  // namespace

void FloorStartupState::_onEnter(const StateRef&, const Param&) {
    static_cast<void>(floorCtrl().stateMachine().tryGoToState(FloorStateID::Idle));
}

void FloorIdleState::_onEnter(const StateRef&, const Param&) {
    auto& floor = floorCtrl();
    const auto record = UserProfileController::instance().getFloorRecord(QuarvelController::mapID(), floor.floor());
    auto& machine = floor.stateMachine();
    // For a floor not yet unlocked, blocked wins over locked. An unlocked one enters Unlock with
    // false, so a floor bought earlier shows its normal face without the animation.
    if (!record->unlocked)
        static_cast<void>(machine.tryGoToState(record->blocked ? FloorStateID::Blocked : FloorStateID::Locked));
    else
        static_cast<void>(machine.tryGoToState(FloorStateID::Unlock, false));
}

void FloorBlockedState::_onEnter(const StateRef&, const Param&) {
    floorCtrl().floorUIPanel()->setCurrentState(FloorType::blocked);
}

void FloorLockedState::_onEnter(const StateRef&, const Param&) {
    floorCtrl().floorUIPanel()->setCurrentState(FloorType::locked);
}

void FloorUnlockState::_onEnter(const StateRef& prev, const Param& param) {
    auto& floor = floorCtrl();
    newUnlocked = boolParam(param);
    floor.floorUIPanel()->setCurrentState(newUnlocked ? FloorType::unlock : FloorType::normal);
    // Cleared on entry, or a value left from an earlier visit would skip the wait for the
    // animation to start.
    unlockFloorAnimStart = false;
    if (newUnlocked) floor.startUnlockAnimation();
    // Tickets fly only when the floor comes straight from Locked; an unlock reached from Idle
    // starts none.
    if (prev && prev->id() == FloorStateID::Locked->id())
        GameForMine::instance().startGachaTicketFlyIn(floor.transform()->position());
}

void FloorUnlockState::_update(float) {
    auto& floor = floorCtrl();
    if (newUnlocked) {
        // The start must be seen before the end is asked for, so the end is checked in a later
        // update at the earliest.
        if (!unlockFloorAnimStart) {
            unlockFloorAnimStart = floor.isUnlockFloorAnimStart();
            return;
        }
        if (!floor.isUnlockFloorAnimEnd()) return;
        floor.floorUIPanel()->setCurrentState(FloorType::normal);
    }
    goOn();
}

void FloorUnlockState::goOn() {
    auto& floor = floorCtrl();
    const auto towerID = UserProfileController::instance().getTowerExistInFloor(QuarvelController::mapID(), floor.floor());
    // A default Guid means that no tower is stored here, so the monsters start without one.
    if (towerID == Platform::Guid()) {
        static_cast<void>(floor.stateMachine().tryGoToState(FloorStateID::SpawnMonster));
        return;
    }
    floor.setTower(InventoryController::instance().getTowerItem(towerID), true);
}

void FloorSpawnMonsterState::_onEnter(const StateRef&, const Param&) {
    auto& floor = floorCtrl();
    floor.spawnMonster();
    static_cast<void>(floor.stateMachine().tryGoToState(FloorStateID::Battle));
}

void FloorBattleState::_onEnter(const StateRef&, const Param& param) {
    spawnMonsterCooldown = 0.0f;
    onInit = boolParam(param);
}

void FloorBattleState::_update(float delta) {
    auto& floor = floorCtrl();
    // A true parameter, as passed on by SpawnTower, skips the respawn wait and spawns on the first
    // update.
    if (onInit) {
        static_cast<void>(floor.stateMachine().tryGoToState(FloorStateID::SpawnMonster));
        return;
    }
    if (!floor.canSpawnNextMonster()) return;
    // Time counts only while a spawn is possible. With an interval of 2 and a delta of 0.5, four
    // updates bring the cooldown to 2.0 and the fifth asks for SpawnMonster.
    if (spawnMonsterCooldown < floor.respawnInterval())
        spawnMonsterCooldown += delta;
    else
        static_cast<void>(floor.stateMachine().tryGoToState(FloorStateID::SpawnMonster));
}

void FloorGenerateMoneyState::_onEnter(const StateRef&, const Param& param) {
    const auto multiplier = param.as<std::shared_ptr<const BigIntFloat>>();
    // A null multiplier pays the plain reward, times one.
    floorCtrl().generateMoney(multiplier ? *multiplier : BigIntFloat::One());
}

void FloorGenerateMoneyState::_update(float) {
    // Entering Battle zeroes its cooldown, so a payout also restarts the respawn wait.
    static_cast<void>(floorCtrl().stateMachine().tryGoToState(FloorStateID::Battle));
}

void FloorSpawnTowerState::_onEnter(const StateRef&, const Param& param) {
    auto& floor = floorCtrl();
    // Stored before the transition below, because _onExit reads it when this state is left.
    onInit = boolParam(param);
    floor.spawnTower();
    static_cast<void>(floor.stateMachine().tryGoToState(FloorStateID::Battle, onInit));
}

void FloorSpawnTowerState::_onExit(const StateRef&) { floorCtrl().onTowerSpawned(onInit); }

void FloorCleanUpState::_onEnter(const StateRef&, const Param&) { floorCtrl().recycle(); }

}  // namespace Brask::Quarvel
