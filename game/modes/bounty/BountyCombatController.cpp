/*
 * Runs one bounty fight from set-up to result and serves the towers and monsters that call back
 * into it. setupCombat fixes the hit points and places the towers, startBattle enables update, and
 * update spawns monsters on a timer. A monster stays in the spawning list until
 * OnBountyMonsterSpawned moves it to the lane list, and onMonsterDie takes it off that one.
 * handleWin and handleGameOver publish the outcome through resultSeq_, and cleanUp ends the fight
 * by forcing monsters and towers into their clean-up states.
 */
#include "game/modes/bounty/BountyCombatController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/foundation/LogUtil.h"
#include "game/mine/MineRandom.h"
#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/mine/monster/MonsterDamageParam.h"
#include "game/mine/monster/MonsterStateID.h"
#include "game/mine/towers/TowerController.h"
#include "game/mine/towers/TowerPools.h"
#include "game/mine/towers/TowerStateID.h"
#include "game/modes/bounty/BountyMapUIPanel.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMonsterController.h"
#include "game/modes/bounty/BountyMonsterControllerPool.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/RarityDpsInfo.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {

namespace {

constexpr float kRadToDeg = 57.29578f;

std::weak_ptr<BountyCombatController>& current() {
    static std::weak_ptr<BountyCombatController> combat;
    return combat;
}

// A rarity without a row yields 0, which makes the whole hit point product 0.
[[nodiscard]] std::int32_t rarityDps(std::int32_t rarity) {
    const auto row = RarityDpsInfoManager::instance()->get(rarity);
    return row ? row->dps : 0;
}

// Matches by address, so a base-class reference finds an entry held through a derived pointer.
// False means the item was not listed, which is how callers notice an unexpected or repeated
// report.
template <class List, class T>
[[nodiscard]] bool removeFrom(List& list, const T& item) {
    const auto at = std::find_if(list.begin(), list.end(), [&item](const auto& held) { return held.get() == &item; });
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

}  // namespace

std::shared_ptr<BountyCombatController> BountyCombatController::instance() { return current().lock(); }

void BountyCombatController::awake() {
    current() = selfAs<BountyCombatController>();
    if (bountyMapPanel) bountyMapPanel->setProperty(BountyMapUIPanel::instance());
    // The per-frame step waits for `startBattle`.
    setEnabled(false);
}

void BountyCombatController::onDestroy() {
    // Clears the slot only for its own registration, so a controller destroyed late does not
    // unregister its successor.
    if (current().lock().get() == this) current().reset();
}

// Multiplier 2, strength 3, prestige 1, dps 10, room 1.5 and weapon 2 run 6, 12, 120, 180, 360.
// The one added to the prestige level keeps level 0 from wiping out the product.
mpz_class BountyCombatController::monsterHp(float hpMultiplier, const BigIntFloat& strength, std::int32_t prestigeLevel,
                                            std::int32_t dps, float roomMultiplier, float weaponMultiplier) {
    BigIntFloat hp(hpMultiplier);
    Platform::Debug::log("Bounty Mission Monster Hp from info: " + hp.toString());
    hp = hp * strength;
    Platform::Debug::log("Monster HP after tower level multiplier: " + hp.toString());
    hp = hp * BigIntFloat(prestigeLevel + 1);
    hp = hp * BigIntFloat(dps);
    hp = hp * BigIntFloat(roomMultiplier);
    hp = hp * BigIntFloat(weaponMultiplier);
    const auto whole = static_cast<mpz_class>(hp);
    Platform::Debug::log(fmt::format(fmt::runtime("Final MonsterHp: {0}"), BigIntHelper::toDisplayString(whole)));
    return whole;
}

// After an earlier fight cleanUp must have run first, since the tower list is emptied only there.
void BountyCombatController::setupCombat(const BountyMissionItemInfo& mission,
                                         const std::vector<TowerItemPtr>& selectedTowers) {
    currentMissionInfo_ = mission;
    spawnMonsterMode_ = false;
    gameOver_ = false;
    pause_ = false;
    currentMonsterCount_ = 0;
    // Full at once: the first monster comes on the second step after spawning starts.
    spawnMonsterCooldown_ = mission.respawnTime;
    spawningBountyMonsterCtrlList_.clear();
    resultSeq_->setContent(BountyCombatResult::none);

    // Computed once per fight: later changes to prestige, room buffs or weapons do not touch
    // monsters still to come.
    bountyMonsterHp_ = monsterHp(mission.hpMultiplier,
                                 BountyMissionController::instance().GetHighestLevelTowerMultiplier(mission.rarity),
                                 UserProfileController::instance().GetPrestigeLevel(), rarityDps(mission.rarity),
                                 AdjustedInputs::roomBuff(RoomBuffType::damageIncrease),
                                 AdjustedInputs::weaponMultiplier(WeaponType::FloorWeapon));
    placeTowers(selectedTowers);
}

// Goes by slot, not by tower: a null entry leaves its slot empty and later towers keep their
// places. With three shadows and two towers, slots 0 and 1 are filled and shadow 2 is turned off.
void BountyCombatController::placeTowers(const std::vector<TowerItemPtr>& selectedTowers) {
    auto& pools = TowerControllerPool::instance();
    for (std::size_t slot = 0; slot < towerShadows.size(); ++slot) {
        const bool filled = slot < selectedTowers.size() && selectedTowers[slot];
        if (towerShadows[slot]) towerShadows[slot]->setActive(filled);
        if (!filled) continue;
        const auto& item = selectedTowers[slot];
        const auto tower = pools.getControllerInstance(item->id);
        tower->setFloorCtrl(selfAs<FloorController>());
        if (slot < towerSpawnPoints.size() && towerSpawnPoints[slot])
            tower->transform()->setPosition(towerSpawnPoints[slot]->position());
        tower->initialize(item);
        tower->sceneObject()->setActive(true);
        tower->start_();
        towersControllers_.push_back(tower);
    }
}

void BountyCombatController::startBattle() {
    spawnMonsterMode_ = true;
    pause_ = false;
    setEnabled(true);
}

// Counts monsters spawned, not monsters alive, so a death makes no room for another.
bool BountyCombatController::canSpawnNextMonster() {
    return spawnMonsterMode_ && currentMonsterCount_ < currentMissionInfo_.monsterCount;
}

void BountyCombatController::update() {
    if (!canSpawnNextMonster()) return;
    // The cooldown must pass the respawn time, not just reach it. With a respawn time of 2 and
    // steps of 0.5 it climbs to 2.5 in five steps, and the sixth step spawns.
    if (spawnMonsterCooldown_ <= currentMissionInfo_.respawnTime) {
        spawnMonsterCooldown_ += Platform::Engine::current().time().deltaTime();
        return;
    }
    spawnMonster();
    // Raised after spawnMonster, which uses the old count for the sorting order.
    ++currentMonsterCount_;
    spawnMonsterCooldown_ = 0.0f;
}

// Boss missions and scenes without monster points share the boss point; a missing transform falls
// back to the controller's own position.
Platform::Vector3 BountyCombatController::spawnPosition() const {
    if (currentMissionInfo_.enemyType == EnemyType::boss || monsterSpawnPoints.empty())
        return bossSpawnPoint ? bossSpawnPoint->position() : transform()->position();
    const auto count = static_cast<float>(monsterSpawnPoints.size());
    // With 4 points, 0.6 picks index 2. The cap covers a random value of 1.0, which would give
    // index 4, one past the end.
    const auto pick =
        std::min(static_cast<std::size_t>(MineRandom::instance().value() * count), monsterSpawnPoints.size() - 1);
    const auto& point = monsterSpawnPoints[pick];
    return point ? point->position() : transform()->position();
}

void BountyCombatController::spawnMonster() {
    const auto monster =
        BountyMonsterControllerPool::instance().getControllerInstance(currentMissionInfo_.templateName);
    // Listed before start_, so OnBountyMonsterSpawned finds the monster even if it reports during
    // that call.
    spawningBountyMonsterCtrlList_.push_back(monster);
    const Platform::Vector3 start = spawnPosition();
    Platform::Vector3 destination = start;
    // Only x differs from the start, so the walk is level. A line at 10 with a crossing offset of
    // 1.5 gives 8.5.
    destination.x = (finishingLine ? finishingLine->position().x : start.x) - monster->crossingOffsetX();
    monster->initialize(bountyMonsterHp_, currentMissionInfo_.movementSpeed, start, destination,
                        selfAs<BountyCombatController>());
    // Earlier monsters get the higher order: of 5, the first gets 5 and the last gets 1.
    monster->setMonsterSortingOrder(currentMissionInfo_.monsterCount - currentMonsterCount_);
    monster->sceneObject()->setActive(true);
    monster->start_();
}

// A monster missing from the spawning list is logged but still joins the lane, so towers can
// target it and its death is accepted.
void BountyCombatController::OnBountyMonsterSpawned(BountyMonsterController& monster) {
    if (!removeFrom(spawningBountyMonsterCtrlList_, monster))
        LumEngine::LogUtil::logError("Monster spawned is NOT found in the spawning list");
    bountyMonsterCtrlList_.push_back(std::static_pointer_cast<BountyMonsterController>(monster.shared_from_this()));
}

void BountyCombatController::onMonsterDie(MonsterController& monster, const BigIntFloat&) {
    // A monster counts once: a repeated report must not pay the win again.
    if (!removeFrom(bountyMonsterCtrlList_, monster)) {
        LumEngine::LogUtil::logError("Monster Died is not in Monster List");
        return;
    }
    // The gameOver_ test keeps a death after the loss from turning defeat into victory.
    if (WonTheGame() && !gameOver_) handleWin();
}

// An empty lane alone is not enough: more monsters may be due, or the last one may still be
// appearing.
bool BountyCombatController::WonTheGame() const {
    return spawningBountyMonsterCtrlList_.empty() && currentMonsterCount_ >= currentMissionInfo_.monsterCount &&
           bountyMonsterCtrlList_.empty();
}

void BountyCombatController::handleWin() {
    const auto& rewards = currentMissionInfo_.rewardList;
    // All or nothing: a mission with a bad text grants none of its rewards.
    if (BountyMissionController::checkRewardList(rewards)) {
        auto& inventory = InventoryController::instance();
        for (const auto& reward : rewards) static_cast<void>(inventory.dispatchRewardString(reward));
    } else {
        LumEngine::LogUtil::logError("Bounty mission rewards not granted: a reward text is invalid");
    }
    BountyMissionController::instance().refreshBountyMissionList();
    // Published last, so an observer that reacts to victory finds the rewards already handled and
    // the mission list refreshed.
    resultSeq_->setContent(BountyCombatResult::victory);
}

// Stops monsters in both lists, since one still appearing would otherwise be missed. With
// gameOver_ set, floorAliveMonsterExist also gives the towers no more targets.
void BountyCombatController::handleGameOver() {
    if (gameOver_) return;
    spawnMonsterMode_ = false;
    gameOver_ = true;
    for (const auto& monster : spawningBountyMonsterCtrlList_) monster->stopMoving();
    for (const auto& monster : bountyMonsterCtrlList_) monster->stopMoving();
    resultSeq_->setContent(BountyCombatResult::defeat);
}

std::shared_ptr<MonsterController> BountyCombatController::floorAliveMonsterExist() {
    if (gameOver_ || pause_) return nullptr;
    // The list is in order of arrival, so the first living entry has been on the lane longest.
    // Entries leave through onMonsterDie, so a dead one can still be listed.
    for (const auto& monster : bountyMonsterCtrlList_)
        if (monster->isAlive()) return monster;
    return nullptr;
}

// Damage travels as the parameter of a state change, together with the tower's reward multiplier.
// The result is dropped, so a refused change goes unreported here.
void BountyCombatController::attackMonster(TowerController& tower, MonsterController& target) {
    static_cast<void>(target.stateMachine().tryGoToState(
        MonsterStateID::Damage, std::make_shared<const MonsterDamageParam>(
                                    MonsterDamageParam{tower.getAttackDamage(), tower.rewardMultiplier()})));
}

void BountyCombatController::FloorSpawnProjectiles(const std::string& towerID,
                                                   const std::shared_ptr<MonsterController>& target,
                                                   Platform::Vector3 towerPosition) {
    auto& pools = TowerProjectilePool::instance();
    if (!pools.isAssetLoaded(towerID)) return;
    const auto projectile = pools.getControllerInstance(towerID);
    // A tower at (2, 3) fires from (1.9, 3.7).
    const Platform::Vector3 start =
        towerPosition + Platform::Vector3{PROJECTILE_RIGHT_OFFSET, PROJECTILE_UP_OFFSET, 0.0f};
    const Platform::Vector3 aim = target ? target->transform()->position() : start;
    const Platform::Vector3 direction = (aim - start).normalized();
    const auto& place = projectile->transform();
    place->setPosition(start);
    // atan2 returns radians while the angles are set in degrees: a target straight above gives
    // direction (0, 1), about 1.5708, and so a turn of 90 about z.
    place->setEulerAngles({0.0f, 0.0f, std::atan2(direction.y, direction.x) * kRadToDeg});
    projectile->sceneObject()->setActive(true);
    projectile->start_();
}

// Each loop walks a copy, so a state that calls back and changes the member list cannot invalidate
// the iteration. The lists are cleared afterwards for entries that did not remove themselves.
void BountyCombatController::cleanUp() {
    for (const auto& monster : std::vector(spawningBountyMonsterCtrlList_))
        monster->stateMachine().forceGoToState(MonsterStateID::CleanUp);
    for (const auto& tower : std::vector(towersControllers_))
        tower->stateMachine().forceGoToState(TowerStateID::CleanUp);
    for (const auto& monster : std::vector(bountyMonsterCtrlList_))
        monster->stateMachine().forceGoToState(MonsterStateID::CleanUp);
    spawningBountyMonsterCtrlList_.clear();
    towersControllers_.clear();
    bountyMonsterCtrlList_.clear();
    currentMonsterCount_ = 0;
    spawnMonsterCooldown_ = 0.0f;
    bountyMonsterHp_ = 0;
    spawnMonsterMode_ = false;
    // gameOver_ and the published result keep their values past this point; setupCombat resets
    // them.
    sceneObject()->setActive(false);
}

}  // namespace Brask::Quarvel
