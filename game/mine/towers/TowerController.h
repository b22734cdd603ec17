#pragma once

#include <gmpxx.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/host/statemachine/MonoStateMachine.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/character/AnimatedCharacterController.h"
#include "game/mine/character/AnimatedCharacterState.h"
#include "game/mine/towers/TowerModifier.h"
#include "game/mine/towers/TowerStateID.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class FloorController;
class MonsterController;
class TowerController;
class TowerItem;
class TowerStateMachine;
struct TowerInfo;

// A state of a tower's machine.
class TowerState : public AnimatedCharacterState<TowerStateID, TowerStateMachine> {
public:
    // The tower on the same scene object.
    [[nodiscard]] TowerController& towerCtrl();

private:
    TowerController* towerCtrl_ = nullptr;  // a sibling component
};

class TowerStateMachine final : public LumGameEngine::MonoStateMachine<TowerStateID, TowerState> {};

// The fighter on a floor: hits the floor's front monster once per attack
// period, shows a projectile per shot and runs its tower type's timed skill.
// Main thread only.
class TowerController final : public AnimatedCharacterController<TowerStateMachine> {
public:
    using TowerItemPtr = std::shared_ptr<const TowerItem>;

    TowerController();
    ~TowerController() override;

    // The floor it stands on; none in the pool.
    [[nodiscard]] std::shared_ptr<FloorController> floorCtrl() const { return floorCtrl_.lock(); }
    void setFloorCtrl(const std::shared_ptr<FloorController>& floor) { floorCtrl_ = floor; }

    // The owned tower it shows, with the neutral modifier.
    void initialize(const TowerItemPtr& tower);
    [[nodiscard]] const TowerItemPtr& tower() const noexcept { return tower_; }
    void setTower(const TowerItemPtr& tower) { tower_ = tower; }
    [[nodiscard]] const std::string& towerID() const;
    [[nodiscard]] std::int32_t level() const;
    // The tower type's row. Throws KeyNotFoundException when the table has none.
    [[nodiscard]] const TowerInfo& info() const;

    [[nodiscard]] TowerModifier modifier() const { return modifierSeq_->content(); }
    [[nodiscard]] float attackDamageMultipler() const { return modifier().attackDamageMultipler; }
    [[nodiscard]] float upgradeCostMultipler() const { return modifier().upgradeCostMultipler; }
    [[nodiscard]] float attackSpeedMultipler() const { return modifier().attackSpeedMultipler; }
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSingleSeq<TowerModifier>>& modifierSeq() const noexcept {
        return modifierSeq_;
    }
    void updateTowerModifier(const std::function<TowerModifier(const TowerModifier&)>& update);
    void updateAttackDamageMultipler(float value);
    void updateUpgradeCostMultipler(float value);
    void updateAttackSpeedMultipler(float value);
    void updateInstantGainCash(bool value);

    // The adjusted level row's reward factor.
    [[nodiscard]] BigIntFloat rewardMultiplier() const;
    // trunc(level damage factor × base damage × skill damage factor).
    [[nodiscard]] mpz_class getAttackDamage() const;
    [[nodiscard]] static mpz_class attackDamage(const BigIntFloat& damageMultiplier, std::int32_t baseDamage,
                                                float attackDamageMultipler);
    // Seconds per hit: the row's attack speed over the speed factor.
    [[nodiscard]] float attackPeriod() const;

    // Looks for the floor's live front monster and keeps it as the target.
    [[nodiscard]] bool isAliveMonsterExist();
    // One hit on the target, with its projectile.
    void attack();
    // The hit while the skill runs.
    void SkillAttack();
    void ShowProjectile();
    // True when a uniform value in [0, 1] is at most percentage.
    [[nodiscard]] bool SkillRNG(float percentage) const;

    void startSkill();
    void applySkill();
    void removeSkill();
    void onSkillEnd() { removeSkill(); }

    // Asks the inventory to raise this tower's level.
    void upgradeTower(std::int32_t levelInc);

    void playSpawnAnim() {}
    void playRemoveAnim() {}
    [[nodiscard]] bool isSpawnAnimEnd() const { return true; }
    [[nodiscard]] bool isRemoveAnimEnd() const { return true; }

    // The extra hits of the multiple-hit skill still pending do nothing
    // when they come due (called when the tower leaves its floor).
    void cancelPendingHits();

    void clear() override;

    [[nodiscard]] const std::shared_ptr<MonsterController>& currentTarget() const noexcept { return currentTarget_; }

protected:
    void awake() override;

private:
    void applySkillValues(bool starting);

    std::weak_ptr<FloorController> floorCtrl_;
    std::shared_ptr<LumEngine::observable::MutableSingleSeq<TowerModifier>> modifierSeq_;
    TowerItemPtr tower_;
    std::shared_ptr<MonsterController> currentTarget_;
    LumEngine::concurrent::RegistrationPtr onTowerUpdatedReg_;
    // The pending extra hits hold it weakly; a new one disarms them all.
    std::shared_ptr<const bool> hitToken_ = std::make_shared<const bool>(true);
};

LUM_RECORD(TowerController, "Brask.Quarvel.TowerController", "game_mine")

}  // namespace Brask::Quarvel
