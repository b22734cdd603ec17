#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/observable/MutableSingleSeq.h"
#include "framework/ui/scope/LumScope.h"
#include "game/mine/floor/FloorController.h"
#include "game/modes/bounty/BountyCombatResult.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/data/rows/BountyMissionInfo.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class BountyMonsterController;

// The fight of a bounty mission on its lane: the picked towers stand in the
// scene's slots and shoot the oldest living monster; the mission's monsters
// appear one after another and walk to the finish line. Won when every
// monster has appeared and died, lost when one reaches the line. A floor
// whose monster and projectile operations are its own; the towers are the
// mine's. One, on the combat scene's root. Main thread only.
class BountyCombatController final : public FloorController {
public:
    using ResultSeq = LumEngine::observable::MutableSingleSeq<BountyCombatResult>;

    static constexpr float PROJECTILE_RIGHT_OFFSET = -0.1f;
    static constexpr float PROJECTILE_UP_OFFSET = 0.7f;

    // Scene data: the tower slots in order, one shadow per slot, where
    // monsters and a boss come in, the finish line (its x) and the map.
    std::vector<std::shared_ptr<Platform::Transform>> towerSpawnPoints;
    std::vector<std::shared_ptr<Platform::SceneObject>> towerShadows;
    std::vector<std::shared_ptr<Platform::Transform>> monsterSpawnPoints;
    std::shared_ptr<Platform::Transform> bossSpawnPoint;
    std::shared_ptr<Platform::Transform> finishingLine;
    std::shared_ptr<LumHost::UI::LumScope> bountyMapPanel;

    // The combat of the loaded scene; none before it woke.
    [[nodiscard]] static std::shared_ptr<BountyCombatController> instance();

    // A new combat of the mission with the picked towers (those beyond the
    // slots stay out): the monsters' hit points fixed, spawning off until
    // `startBattle`.
    void setupCombat(const BountyMissionItemInfo& mission, const std::vector<TowerItemPtr>& selectedTowers);
    // Spawning on, the lane running, the per-frame step on.
    void startBattle();
    // No monster appearing or on the lane, and all of the mission's spawned.
    [[nodiscard]] bool WonTheGame() const;
    // The loss, once: spawning off, every monster stands, `resultSeq` defeat.
    void handleGameOver();
    // Every monster and tower back to its pool, the counts cleared, the
    // combat's object off.
    void cleanUp();
    // A monster has finished appearing: it walks on the lane now.
    void OnBountyMonsterSpawned(BountyMonsterController& monster);

    // The lane frozen (the quit question): walkers stand, towers find no
    // target; spawning goes on.
    void setPause(bool value) noexcept { pause_ = value; }
    [[nodiscard]] bool paused() const noexcept { return pause_; }
    [[nodiscard]] bool gameOver() const noexcept { return gameOver_; }
    [[nodiscard]] bool spawnMonsterMode() const noexcept { return spawnMonsterMode_; }

    // none at set-up; victory once the win's rewards are granted and the
    // offered missions re-rolled; defeat at the loss.
    [[nodiscard]] const std::shared_ptr<ResultSeq>& resultSeq() const noexcept { return resultSeq_; }

    [[nodiscard]] const BountyMissionItemInfo& currentMissionInfo() const noexcept { return currentMissionInfo_; }
    // Monsters spawned so far in this combat.
    [[nodiscard]] std::int32_t currentMonsterCount() const noexcept { return currentMonsterCount_; }
    // Monsters that have appeared and are still on the lane.
    [[nodiscard]] std::int32_t onLane() const noexcept { return static_cast<std::int32_t>(bountyMonsterCtrlList_.size()); }
    [[nodiscard]] const std::vector<std::shared_ptr<BountyMonsterController>>& spawningBountyMonsterCtrlList() const noexcept {
        return spawningBountyMonsterCtrlList_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<BountyMonsterController>>& bountyMonsterCtrlList() const noexcept {
        return bountyMonsterCtrlList_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<TowerController>>& towersControllers() const noexcept {
        return towersControllers_;
    }
    [[nodiscard]] float spawnMonsterCooldown() const noexcept { return spawnMonsterCooldown_; }
    [[nodiscard]] const mpz_class& bountyMonsterHp() const noexcept { return bountyMonsterHp_; }

    // The hit points of a mission's monsters: hpMultiplier × strength ×
    // (prestige + 1) × dps × room multiplier × weapon multiplier in fixed
    // point, in that order, the fraction dropped; logs the steps.
    [[nodiscard]] static mpz_class monsterHp(float hpMultiplier, const BigIntFloat& strength, std::int32_t prestigeLevel,
                                             std::int32_t dps, float roomMultiplier, float weaponMultiplier);

    // The lane's operations for the towers and the monsters.
    void spawnMonster() override;
    void onMonsterDie(MonsterController& monster, const BigIntFloat& rewardMultiplier) override;
    [[nodiscard]] std::shared_ptr<MonsterController> floorAliveMonsterExist() override;
    void attackMonster(TowerController& tower, MonsterController& target) override;
    [[nodiscard]] bool canSpawnNextMonster() override;
    void FloorSpawnProjectiles(const std::string& towerID, const std::shared_ptr<MonsterController>& target,
                               Platform::Vector3 towerPosition) override;
    [[nodiscard]] bool towersResumeSkills() const override { return false; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void placeTowers(const std::vector<TowerItemPtr>& selectedTowers);
    void handleWin();
    [[nodiscard]] Platform::Vector3 spawnPosition() const;

    BountyMissionItemInfo currentMissionInfo_;
    std::vector<std::shared_ptr<BountyMonsterController>> spawningBountyMonsterCtrlList_;
    std::vector<std::shared_ptr<BountyMonsterController>> bountyMonsterCtrlList_;
    std::vector<std::shared_ptr<TowerController>> towersControllers_;
    std::shared_ptr<ResultSeq> resultSeq_ = ResultSeq::create(BountyCombatResult::none);
    mpz_class bountyMonsterHp_{0};
    std::int32_t currentMonsterCount_ = 0;
    float spawnMonsterCooldown_ = 0.0f;
    bool spawnMonsterMode_ = false;
    bool gameOver_ = false;
    bool pause_ = false;
};

LUM_RECORD(BountyCombatController, "Brask.Quarvel.BountyCombatController", "game_modes", towerSpawnPoints,
           towerShadows, monsterSpawnPoints, bossSpawnPoint, finishingLine, bountyMapPanel)

}  // namespace Brask::Quarvel
