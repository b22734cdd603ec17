#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/host/statemachine/MonoStateMachine.h"
#include "framework/host/statemachine/State.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/character/CharacterPools.h"
#include "game/mine/character/PoolableCharacterController.h"
#include "game/mine/floor/FloorModifier.h"
#include "game/mine/floor/FloorStateID.h"
#include "game/mine/floor/FloorUIPanel.h"
#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"
#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {
class LumScope;
}

namespace Brask::Quarvel {

class FloorController;
class FloorStateMachine;
class MonsterController;
class TowerController;
class TowerItem;
struct MonsterDamageParam;

// A state of a floor's machine.
class FloorState : public LumGameEngine::State<FloorStateID> {
public:
    // The floor on the same scene object.
    [[nodiscard]] FloorController& floorCtrl();

private:
    FloorController* floorCtrl_ = nullptr;  // a sibling component
};

class FloorStateMachine final : public LumGameEngine::MonoStateMachine<FloorStateID, FloorState> {};

// One row of the mine shaft: a slot for a tower, a lane of monsters that
// walk to it, and the pile that its kills fill. Its machine runs its life
// from locked or blocked through its unlock into battle. Main thread only.
class FloorController : public PoolableCharacterController<FloorStateMachine> {
public:
    using TowerItemPtr = std::shared_ptr<const TowerItem>;
    static constexpr const char* kPoolName = "Floor";
    static constexpr const char* kUnlockAnimation = "ani_unlock_new_floor";

    // Template data: where the tower stands, where monsters appear and where
    // their queue begins, where the elevator stops.
    std::shared_ptr<Platform::Transform> towerSpawnPoint;
    std::shared_ptr<Platform::SceneObject> towerPlaceholder;
    std::shared_ptr<Platform::Transform> monsterSpawnPoint;
    std::shared_ptr<Platform::Transform> monsterMoveDest;
    std::shared_ptr<Platform::Transform> elevatorStopPoint;

    FloorController();
    ~FloorController() override;

    // Floor number floor of the current world: neutral modifier, the saved
    // pile, the row's adjusted values; ready for its machine to go on.
    void initialize(std::int32_t floor);
    // Rebuilds the row's adjusted values (after prestige or a weapon change).
    void RecalulateAdjustedMonsterRowInfo();

    [[nodiscard]] std::int32_t floor() const noexcept { return floor_; }
    [[nodiscard]] bool initFinished() const noexcept { return initFinished_; }
    // The row's adjusted values for the current world, built when missing.
    // Throws KeyNotFoundException when a table lacks a row they need.
    [[nodiscard]] const AdjustedMonsterRowInfo& monsterRowInfo();
    // The floor level row of the floor's current level. Throws
    // KeyNotFoundException when the table has none.
    [[nodiscard]] AdjustedMonsterLevelInfo monsterLevelInfo() const;

    [[nodiscard]] FloorModifier modifier() const { return modifierSeq_->content(); }
    [[nodiscard]] float monsterDropMultipler() const { return modifier().monsterDropMultipler; }
    [[nodiscard]] float upgradeCostMultipler() const { return modifier().upgradeCostMultipler; }
    [[nodiscard]] float monsterRespawnTimeMultipler() const { return modifier().monsterRespawnTimeMultipler; }
    [[nodiscard]] std::int32_t maxMonsterCountInc() const { return modifier().maxMonsterCountInc; }
    // The modifier := update(modifier), one notification.
    void updateFloorModifier(const std::function<FloorModifier(const FloorModifier&)>& update);
    void updateMonsterRespawnTimeMultipler(float value);
    void updateMonsterDropMultipler(float value);
    void updateUpgradeCostMultipler(float value);
    void updateMaxMonsterCountInc(std::int32_t value);
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSingleSeq<FloorModifier>>& modifierSeq() const noexcept {
        return modifierSeq_;
    }

    // Lane fractions per second: the row's walking speed over its distance.
    [[nodiscard]] float getMonsterMovingSpeed();
    // The seconds between spawns: the level's respawn time × the respawn multiplier.
    [[nodiscard]] float respawnInterval();

    // The fight, overridden by the bounty map.
    virtual void spawnMonster();
    virtual void onMonsterDie(MonsterController& monster, const BigIntFloat& rewardMultiplier);
    // The front monster when it is alive, else none.
    [[nodiscard]] virtual std::shared_ptr<MonsterController> floorAliveMonsterExist();
    virtual void attackMonster(TowerController& tower, MonsterController& target);
    [[nodiscard]] virtual bool canSpawnNextMonster();
    virtual void FloorSpawnProjectiles(const std::string& towerID, const std::shared_ptr<MonsterController>& target,
                                       Platform::Vector3 towerPosition);
    // Whether a tower that has appeared here resumes its running skill.
    [[nodiscard]] virtual bool towersResumeSkills() const { return true; }

    // The monster has finished appearing: it joins the queue.
    void onMonsterSpawned(MonsterController& monster);
    // Hits the first n living monsters of the queue with the parameter.
    void attackMultipleMonster(const MonsterDamageParam& param, std::int32_t n);
    // The same with each monster's whole maximum health as the damage.
    void instantKillMultipleMonster(const MonsterDamageParam& param, std::int32_t n);
    // maxMonsterCountInc + the row's count multiplier × the level's monster count.
    [[nodiscard]] std::int32_t getMaxMonsters();
    // The monster's queue index; -1 when absent.
    [[nodiscard]] std::int32_t getMonsterCtrlIdx(const MonsterController& monster) const;
    // The money of one kill by a tower with that reward multiplier.
    [[nodiscard]] mpz_class getMonsterReward(const BigIntFloat& towerRewardMultiplier);
    // One × row factor × drop multiplier × tower multiplier × level reward,
    // in that order, the fraction dropped at the end.
    [[nodiscard]] static mpz_class killReward(const BigIntFloat& rowMultiplier, float dropMultiplier,
                                              const BigIntFloat& towerRewardMultiplier, const mpz_class& monsterReward);
    // Pays one kill: into the pile (and the profile), or straight into the
    // active soft currency while the tower's instant-cash skill runs.
    void generateMoney(const BigIntFloat& rewardMultiplier);
    // The elevator takes money from the pile.
    void offloadMoney(const mpz_class& amount);
    [[nodiscard]] bool isMoneyLeft() const { return sgn(currentMoney()) != 0; }
    [[nodiscard]] mpz_class currentMoney() const { return currentMoneySeq_->content(); }
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSingleSeq<mpz_class>>& currentMoneySeq() const noexcept {
        return currentMoneySeq_;
    }

    // Puts tower on the floor (none: takes the standing one off); a standing
    // tower leaves first.
    void setTower(const TowerItemPtr& tower, bool onInit = false);
    void spawnNextTower(bool onInit);
    void spawnTower();
    void removeTower();
    void onTowerSpawned(bool onInit);
    void onTowerRemoved(TowerController& tower);
    [[nodiscard]] bool isTowerExist() const { return towerCtrl_ != nullptr; }
    [[nodiscard]] const std::shared_ptr<TowerController>& towerCtrl() const noexcept { return towerCtrl_; }
    [[nodiscard]] const TowerItemPtr& nextSpawnTower() const noexcept { return nextSpawnTower_; }
    void invokeTowerSkill();

    void onFloorUnlocked();
    void OnFloorUnblock();
    void updateLockedFloorUI();
    [[nodiscard]] bool isUnlockFloorAnimStart() const;
    [[nodiscard]] bool isUnlockFloorAnimEnd() const { return !isUnlockFloorAnimStart(); }
    // The unlock animation is playing (a stand-in animator: the seconds it lasts).
    float unlockAnimationLength = 1.0f;
    void startUnlockAnimation() { unlockAnimTimeLeft_ = unlockAnimationLength; }

    // Monsters, tower and queue back to their pools; the machine cleared.
    void clear() override;

    [[nodiscard]] const std::vector<std::shared_ptr<MonsterController>>& monsterCtrlList() const noexcept {
        return monsterCtrlList_;
    }
    [[nodiscard]] const std::shared_ptr<MonsterController>& spawningMonsterCtrl() const noexcept {
        return spawningMonsterCtrl_;
    }
    [[nodiscard]] const std::shared_ptr<FloorUIPanel>& floorUIPanel() const noexcept { return floorUIPanel_; }

protected:
    void awake() override;
    void update() override;

private:
    void sortMonsters(std::int32_t top);

    LumHost::UI::LumScope* uiPanel_ = nullptr;  // a sibling component
    std::shared_ptr<FloorUIPanel> floorUIPanel_;
    std::int32_t floor_ = 0;
    std::optional<AdjustedMonsterRowInfo> monsterRowInfo_;
    std::shared_ptr<LumEngine::observable::MutableSingleSeq<FloorModifier>> modifierSeq_;
    std::shared_ptr<TowerController> towerCtrl_;
    TowerItemPtr nextSpawnTower_;
    std::vector<std::shared_ptr<MonsterController>> monsterCtrlList_;
    std::shared_ptr<MonsterController> spawningMonsterCtrl_;
    std::shared_ptr<LumEngine::observable::MutableSingleSeq<mpz_class>> currentMoneySeq_;
    float unlockAnimTimeLeft_ = 0.0f;
    bool initFinished_ = false;
};

LUM_RECORD(FloorController, "Brask.Quarvel.FloorController", "game_mine", towerSpawnPoint, towerPlaceholder,
           monsterSpawnPoint, monsterMoveDest, elevatorStopPoint, unlockAnimationLength)

using FloorControllerPool = CharacterPools<FloorController>;
// Instantiated once, in FloorControllerPool.cpp.
extern template class CharacterPools<FloorController>;

}  // namespace Brask::Quarvel
