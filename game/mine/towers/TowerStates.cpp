/*
 * Drives a tower through its life by having each state ask the tower's state machine for the next
 * one. Idle leads to Spawn, then WaitMonster and Attack alternate as monsters come and go. While a
 * skill runs, SkillWaitMonster and SkillAttack alternate instead, handing each other the time left
 * as a float param. When that runs out, they call onSkillEnd and force the plain counterpart.
 * Remove plays out its animation and leads to CleanUp, which recycles the tower.
 */
#include "game/mine/towers/TowerStates.h"

#include <memory>

#include "game/mine/floor/FloorController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {

namespace {

// A param of another type counts as 0, so a skill state entered with it ends at its first update.
[[nodiscard]] float floatParam(const LumEngine::Dynamic& param) { return param.is<float>() ? param.as<float>() : 0.0f; }

// Compares id numbers; a null state, as when there is no previous one, matches nothing.
[[nodiscard]] bool isState(const LumGameEngine::StateID* state, const TowerStateID::Ref& id) {
    return state && state->id() == id->id();
}

}  // namespace

void TowerIdleState::_onEnter(const StateRef& prev, const Param& param) {
    TowerState::_onEnter(prev, param);
    static_cast<void>(towerCtrl().stateMachine().tryGoToState(TowerStateID::Spawn));
}

void TowerSpawnState::_onEnter(const StateRef& prev, const Param& param) {
    TowerState::_onEnter(prev, param);
    towerCtrl().playSpawnAnim();
}

void TowerSpawnState::_update(float) {
    auto& tower = towerCtrl();
    if (!tower.isSpawnAnimEnd()) return;
    const auto& item = tower.tower();
    const auto floor = tower.floorCtrl();
    // A tower without a floor may resume its skill; otherwise the floor decides.
    const bool resumes = !floor || floor->towersResumeSkills();
    if (resumes && item && !item->isCoolingDown() && item->isSkillActive()) {
        // Returns at once, so that the move to WaitMonster below can't follow the skill's start.
        tower.startSkill();
        return;
    }
    static_cast<void>(tower.stateMachine().tryGoToState(TowerStateID::WaitMonster));
}

void TowerWaitMonsterState::_onEnter(const StateRef& prev, const Param& param) {
    TowerState::_onEnter(prev, param);
    // Undoes the scale set by the attack state; the skill's wait state gets this too, through its
    // base call.
    towerCtrl().setTimeScale(1.0f);
}

void TowerWaitMonsterState::_update(float) {
    if (towerCtrl().isAliveMonsterExist()) progressToNextState();
}

void TowerWaitMonsterState::progressToNextState() {
    static_cast<void>(towerCtrl().stateMachine().tryGoToState(TowerStateID::Attack));
}

void TowerAttackState::_onEnter(const StateRef& prev, const Param& param) {
    TowerState::_onEnter(prev, param);
    // Only the end of SkillAttack sends this param. On other entries, both fields keep what this
    // state object last held, so a cool-down cut short goes on from there.
    if (param.is<std::shared_ptr<const TowerAttackStateParam>>()) {
        const auto carried = param.as<std::shared_ptr<const TowerAttackStateParam>>();
        canAttack = carried->canAttack;
        attackCooldownElapsedTime = carried->attackCooldownElapsedTime;
    }
    auto& tower = towerCtrl();
    // The scale grows with the multiplier and shrinks as attackSpeed grows: multiplier 2 and
    // attackSpeed 0.5 give 4.
    tower.setTimeScale(tower.attackSpeedMultipler() / tower.info().attackSpeed);
}

// One update either hits or cools down, never both. With a period of 1.0 and updates of 0.4, the
// time after a hit runs 0.4, 0.8, 1.2; the third update makes the tower ready and drops the
// excess, and the fourth hits.
void TowerAttackState::attackCycle(float delta) {
    auto& tower = towerCtrl();
    if (canAttack) {
        // Leaves with canAttack still true, so the next entry can hit on its first update.
        if (!tower.isAliveMonsterExist()) {
            progressToNextState();
            return;
        }
        if (!animationName.empty()) tower.playAnim(animationName, loop);
        hit();
        canAttack = false;
        return;
    }
    attackCooldownElapsedTime += delta;
    if (tower.attackPeriod() <= attackCooldownElapsedTime) {
        canAttack = true;
        attackCooldownElapsedTime = 0.0f;
    }
}

void TowerAttackState::hit() { towerCtrl().attack(); }

void TowerAttackState::progressToNextState() {
    static_cast<void>(towerCtrl().stateMachine().tryGoToState(TowerStateID::WaitMonster));
}

void TowerSkillWaitMonsterState::_onEnter(const StateRef& prev, const Param& param) {
    TowerWaitMonsterState::_onEnter(prev, param);
    duration = floatParam(param);
}

void TowerSkillWaitMonsterState::_update(float delta) {
    auto& tower = towerCtrl();
    // Expiry is checked before the search for monsters, so a skill with no time left can't pass
    // into SkillAttack.
    if (stateTimerFrame() >= duration) {
        tower.onSkillEnd();
        tower.stateMachine().forceGoToState(TowerStateID::WaitMonster);
        return;
    }
    TowerWaitMonsterState::_update(delta);
}

void TowerSkillWaitMonsterState::progressToNextState() {
    // Hands on only the time left: with duration 10 and 4 on the state timer, SkillAttack gets 6.
    // The skill's total length thus survives any number of switches.
    static_cast<void>(towerCtrl().stateMachine().tryGoToState(TowerStateID::SkillAttack, duration - stateTimerFrame()));
}

void TowerSkillAttackState::_onEnter(const StateRef& prev, const Param& param) {
    // The float param isn't the cool-down param the base looks for, so the base only sets the time
    // scale here.
    TowerAttackState::_onEnter(prev, param);
    duration = floatParam(param);
}

void TowerSkillAttackState::_update(float delta) {
    auto& tower = towerCtrl();
    if (stateTimerFrame() >= duration) {
        tower.onSkillEnd();
        // Attack is a separate state object with its own fields; without this param the tower
        // could hit again before its cool-down is over.
        tower.stateMachine().forceGoToState(
            TowerStateID::Attack, std::make_shared<const TowerAttackStateParam>(
                                      TowerAttackStateParam{canAttack, attackCooldownElapsedTime}));
        return;
    }
    attackCycle(delta);
}

void TowerSkillAttackState::hit() { towerCtrl().SkillAttack(); }

void TowerSkillAttackState::progressToNextState() {
    static_cast<void>(
        towerCtrl().stateMachine().tryGoToState(TowerStateID::SkillWaitMonster, duration - stateTimerFrame()));
}

void TowerRemoveState::_onEnter(const StateRef& prev, const Param& param) {
    TowerState::_onEnter(prev, param);
    auto& tower = towerCtrl();
    tower.cancelPendingHits();
    // Removal in the middle of a skill skips the expiry branches above, so the skill is ended
    // here.
    if (isState(prev.get(), TowerStateID::SkillWaitMonster) || isState(prev.get(), TowerStateID::SkillAttack))
        tower.onSkillEnd();
    tower.playRemoveAnim();
}

void TowerRemoveState::_update(float) {
    auto& tower = towerCtrl();
    if (tower.isRemoveAnimEnd()) static_cast<void>(tower.stateMachine().tryGoToState(TowerStateID::CleanUp));
}

// Tied to leaving the state, so the floor hears of the removal once the animation has ended and
// CleanUp is accepted.
void TowerRemoveState::_onExit(const StateRef&) {
    auto& tower = towerCtrl();
    if (const auto floor = tower.floorCtrl()) floor->onTowerRemoved(tower);
}

void TowerCleanUpState::_onEnter(const StateRef& prev, const Param& param) {
    TowerState::_onEnter(prev, param);
    towerCtrl().recycle();
}

}  // namespace Brask::Quarvel
