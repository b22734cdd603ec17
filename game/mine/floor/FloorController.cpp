/*
 * Runs one mine floor: its queue of monsters, its single tower, its pile of money and the widget
 * showing them. Monsters come from a pool, wait in `spawningMonsterCtrl_` until they report
 * themselves spawned, then join the queue, and a death leads to the `GenerateMoney` state with the
 * killer's reward multiplier. Towers are replaced in steps: the wanted one is stored, the old one
 * leaves, and its removal report triggers the next spawn. `awake` must run before `initialize`,
 * which uses the widget made there, and `clear` empties the floor for its next use.
 */
#include "game/mine/floor/FloorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/ui/scope/LumScope.h"
#include "game/mine/MineCells.h"
#include "game/mine/monster/MonsterDamageParam.h"
#include "game/mine/monster/MonsterPools.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerController.h"
#include "game/mine/towers/TowerPools.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/TowerItem.h"

namespace Brask::Quarvel {

namespace {

[[nodiscard]] UserProfileController& profile() { return UserProfileController::instance(); }

// The adjusted row of a floor of the current world.
[[nodiscard]] AdjustedMonsterRowInfo adjustedRow(std::int32_t floor) {
    // Building the row is not enough: `Initialize` ties it to the world current at this moment, so
    // a cached row goes stale when the world changes.
    AdjustedMonsterRowInfo row(floor);
    row.Initialize(QuarvelController::mapID());
    return row;
}

}  // namespace

// Looked up once and then kept as a plain pointer, so the state does not own its floor. A missing
// controller throws here instead of failing at a later use.
FloorController& FloorState::floorCtrl() {
    if (!floorCtrl_) {
        floorCtrl_ = getComponent<FloorController>().get();
        if (!floorCtrl_) throw LumEngine::InvalidOperationException("A floor state needs its floor");
    }
    return *floorCtrl_;
}

FloorController::FloorController()
    : modifierSeq_(LumEngine::observable::MutableSingleSeq<FloorModifier>::create(FloorModifier{})),
      currentMoneySeq_(LumEngine::observable::MutableSingleSeq<mpz_class>::create(mpz_class(0))) {
    monsterCtrlList_.reserve(5);
}

FloorController::~FloorController() = default;

void FloorController::awake() {
    PoolableCharacterController::awake();
    uiPanel_ = getComponent<LumHost::UI::LumScope>().get();
    floorUIPanel_ = FloorUIPanel::create(*this);
    // The floor works without a scope component; the widget is then created but not attached to
    // one.
    if (uiPanel_) uiPanel_->setProperty(floorUIPanel_);
}

void FloorController::update() {
    // Stops once it reaches zero or falls slightly below, and `isUnlockFloorAnimStart` reads both
    // as ended.
    if (unlockAnimTimeLeft_ > 0.0f) unlockAnimTimeLeft_ -= Platform::Engine::current().time().deltaTime();
}

// Starts from neutral modifiers and the pile stored in the profile, so nothing of the floor
// previously held by this object carries over. `initFinished_` is set last, once the values and
// the widget are ready.
void FloorController::initialize(std::int32_t floor) {
    floor_ = floor;
    modifierSeq_->setContent(FloorModifier{});
    currentMoneySeq_->setContent(profile().getFloorMoney(QuarvelController::mapID(), floor));
    // The row's values first: the widget's faces are set up from them.
    monsterRowInfo_ = adjustedRow(floor);
    floorUIPanel_->initialize();
    initFinished_ = true;
}

// Needed after anything that alters the adjusted values, because `monsterRowInfo` otherwise keeps
// returning its cached copy.
void FloorController::RecalulateAdjustedMonsterRowInfo() { monsterRowInfo_ = adjustedRow(floor_); }

const AdjustedMonsterRowInfo& FloorController::monsterRowInfo() {
    // Covers calls made before `initialize` has filled the cache.
    if (!monsterRowInfo_) monsterRowInfo_ = adjustedRow(floor_);
    return *monsterRowInfo_;
}

// Built anew from the profile at each call, unlike the cached row, so a level bought a moment ago
// counts at once.
AdjustedMonsterLevelInfo FloorController::monsterLevelInfo() const {
    return AdjustedMonsterLevelInfo(profile().getFloorLevel(QuarvelController::mapID(), floor_));
}

// The callback gets the whole current modifier and its result replaces all of it, so fields it
// means to keep must be copied over.
void FloorController::updateFloorModifier(const std::function<FloorModifier(const FloorModifier&)>& update) {
    modifierSeq_->setContent(update(modifierSeq_->content()));
}

void FloorController::updateMonsterRespawnTimeMultipler(float value) {
    setCellField(*modifierSeq_, &FloorModifier::monsterRespawnTimeMultipler, value);
}

void FloorController::updateMonsterDropMultipler(float value) {
    setCellField(*modifierSeq_, &FloorModifier::monsterDropMultipler, value);
}

void FloorController::updateUpgradeCostMultipler(float value) {
    setCellField(*modifierSeq_, &FloorModifier::upgradeCostMultipler, value);
}

void FloorController::updateMaxMonsterCountInc(std::int32_t value) {
    setCellField(*modifierSeq_, &FloorModifier::maxMonsterCountInc, value);
}

float FloorController::getMonsterMovingSpeed() {
    const auto& row = monsterRowInfo();
    // Speed as a share of the path and not a length: a walking speed of 2 over a distance of 10
    // gives 0.2. The row's distance must not be zero.
    return static_cast<float>(row.walkingSpeed()) / static_cast<float>(row.distance());
}

float FloorController::respawnInterval() {
    return monsterLevelInfo().respawnTime() * monsterRespawnTimeMultipler();
}

// The new monster is held in `spawningMonsterCtrl_` and is not yet in the queue, so it cannot be
// targeted there and blocks a further spawn. It is positioned and initialized before it is
// activated and started.
void FloorController::spawnMonster() {
    auto monster = MonsterControllerPool::instance().getControllerInstance(monsterPoolName(QuarvelController::mapID()));
    spawningMonsterCtrl_ = monster;
    monster->setFloorCtrl(selfAs<FloorController>());
    if (monsterSpawnPoint) monster->transform()->setPosition(monsterSpawnPoint->position());
    // Positive when the destination lies to the left: from x = 6 to x = -4 the distance is 10.
    // Without both points it is 0.
    const float distance = monsterSpawnPoint && monsterMoveDest
                               ? monsterSpawnPoint->position().x - monsterMoveDest->position().x
                               : 0.0f;
    monster->initialize(monsterRowInfo().monsterHealth, getMonsterMovingSpeed(), distance);
    // Makes room at the bottom: three queued monsters get 3, 2 and 1, and the newcomer takes 0.
    sortMonsters(static_cast<std::int32_t>(monsterCtrlList_.size()));
    monster->setMonsterSortingOrder(0);
    monster->sceneObject()->setActive(true);
    monster->start_();
}

void FloorController::sortMonsters(std::int32_t top) {
    // The front of the queue gets the highest order, and each monster behind it one less.
    for (const auto& queued : monsterCtrlList_) queued->setMonsterSortingOrder(top--);
}

// Moves the monster from the spawning slot to the end of the queue. A mismatch is logged and
// leaves the slot as it is, but the monster is queued all the same.
void FloorController::onMonsterSpawned(MonsterController& monster) {
    const auto self = std::static_pointer_cast<MonsterController>(monster.shared_from_this());
    if (spawningMonsterCtrl_.get() == &monster) {
        spawningMonsterCtrl_.reset();
    } else {
        LumEngine::LogUtil::logError(fmt::format(
            fmt::runtime("Floor: {0}, Monster spawned is not same as spawning one. Instance ID: {1} , {2}"), floor_,
            monster.instanceId(), spawningMonsterCtrl_ ? spawningMonsterCtrl_->instanceId() : 0));
    }
    monsterCtrlList_.push_back(self);
}

// Takes the monster out of the queue before requesting the money state, so the freed place counts
// for the next spawn. A monster not found is logged, and the money state is still requested.
void FloorController::onMonsterDie(MonsterController& monster, const BigIntFloat& rewardMultiplier) {
    const auto at = std::find_if(monsterCtrlList_.begin(), monsterCtrlList_.end(),
                                 [&monster](const auto& queued) { return queued.get() == &monster; });
    if (at == monsterCtrlList_.end())
        LumEngine::LogUtil::logError("Died monster is not in monster list");
    else
        monsterCtrlList_.erase(at);
    // Three survivors are numbered 2, 1 and 0 again. A lone one needs no renumbering, having
    // nobody to overlap with.
    if (monsterCtrlList_.size() >= 2) sortMonsters(static_cast<std::int32_t>(monsterCtrlList_.size()) - 1);
    static_cast<void>(
        stateMachine().tryGoToState(FloorStateID::GenerateMoney, std::make_shared<const BigIntFloat>(rewardMultiplier)));
}

std::shared_ptr<MonsterController> FloorController::floorAliveMonsterExist() {
    // Only the front of the queue is looked at: while it is dying the result is null, even with
    // living monsters behind it.
    if (monsterCtrlList_.empty() || !monsterCtrlList_.front()->isAlive()) return nullptr;
    return monsterCtrlList_.front();
}

void FloorController::attackMonster(TowerController& tower, MonsterController& target) {
    // Damage and reward multiplier are read from the tower at the moment of the hit and travel
    // together, so the death is paid by the tower's values at that time.
    static_cast<void>(target.stateMachine().tryGoToState(
        MonsterStateID::Damage,
        std::make_shared<const MonsterDamageParam>(MonsterDamageParam{tower.getAttackDamage(), tower.rewardMultiplier()})));
}

// `n` counts places from the front, not hits landed: with `n` = 3 and the second monster dying,
// two are hit and the fourth is not reached.
void FloorController::attackMultipleMonster(const MonsterDamageParam& param, std::int32_t n) {
    // A copy of the queue: a kill changes it while the hits go out.
    const auto queue = monsterCtrlList_;
    const auto hit = std::make_shared<const MonsterDamageParam>(param);
    for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < queue.size(); ++i) {
        // A dying monster is skipped, so no death is paid twice.
        if (!queue[static_cast<std::size_t>(i)]->isAlive()) continue;
        static_cast<void>(queue[static_cast<std::size_t>(i)]->stateMachine().tryGoToState(MonsterStateID::Damage, hit));
    }
}

void FloorController::instantKillMultipleMonster(const MonsterDamageParam& param, std::int32_t n) {
    // Copied for the same reason as above: each kill may shorten the queue during the loop.
    const auto queue = monsterCtrlList_;
    for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < queue.size(); ++i) {
        const auto& monster = queue[static_cast<std::size_t>(i)];
        if (!monster->isAlive()) continue;
        auto hit = param;
        // Each monster gets its own copy of the parameters, with damage equal to its full health;
        // the caller's damage is ignored but the reward multiplier stays.
        hit.damage = monster->currentMaxHP();
        static_cast<void>(
            monster->stateMachine().tryGoToState(MonsterStateID::Damage, std::make_shared<const MonsterDamageParam>(hit)));
    }
}

bool FloorController::canSpawnNextMonster() {
    // Only one monster spawns at a time, so a full queue cannot be overshot by several spawns
    // under way at once.
    return !spawningMonsterCtrl_ && static_cast<std::int32_t>(monsterCtrlList_.size()) < getMaxMonsters();
}

std::int32_t FloorController::getMaxMonsters() {
    // The row's multiplier applies to the level's count only, and the modifier's bonus is added
    // afterwards: a bonus of 2, a multiplier of 2 and 3 monsters allow 8.
    return maxMonsterCountInc() +
           monsterRowInfo().monsterIncreaseMultiplier * monsterLevelInfo().monsters();
}

std::int32_t FloorController::getMonsterCtrlIdx(const MonsterController& monster) const {
    for (std::size_t i = 0; i < monsterCtrlList_.size(); ++i)
        if (monsterCtrlList_[i].get() == &monster) return static_cast<std::int32_t>(i);
    // Also the answer for a monster still spawning, as it has not joined the queue.
    return -1;
}

mpz_class FloorController::getMonsterReward(const BigIntFloat& towerRewardMultiplier) {
    const auto level = monsterLevelInfo();
    return killReward(monsterRowInfo().monsterRewardIncreaseMultiplier, monsterDropMultipler(), towerRewardMultiplier,
                      level.monsterReward());
}

mpz_class FloorController::killReward(const BigIntFloat& rowMultiplier, float dropMultiplier,
                                      const BigIntFloat& towerRewardMultiplier, const mpz_class& monsterReward) {
    // All factors are multiplied as `BigIntFloat` and turned into a whole number once at the end,
    // so fractions are not lost between steps: 1.5 × 1.5 × 1 on a reward of 4 gives 9.
    BigIntFloat reward = BigIntFloat::One() * rowMultiplier;
    reward = reward * BigIntFloat(dropMultiplier);
    reward = reward * towerRewardMultiplier;
    reward = reward * BigIntFloat(monsterReward, 0);
    return static_cast<mpz_class>(reward);
}

void FloorController::generateMoney(const BigIntFloat& rewardMultiplier) {
    const mpz_class reward = getMonsterReward(rewardMultiplier);
    // With instant cash the reward goes straight to the player's balance and the floor's pile
    // stays unchanged.
    if (towerCtrl_ && towerCtrl_->modifier().instantCash) {
        profile().addMoney(profile().getActiveSoftCurrencyType(), reward);
        return;
    }
    const mpz_class pile = currentMoney() + reward;
    // The cell feeds whatever observes the pile and the profile keeps it for the next
    // `initialize`, so both get the same total.
    currentMoneySeq_->setContent(pile);
    profile().setFloorMoney(QuarvelController::mapID(), floor_, pile);
}

void FloorController::offloadMoney(const mpz_class& amount) { currentMoneySeq_->setContent(currentMoney() - amount); }

void FloorController::setTower(const TowerItemPtr& tower, bool onInit) {
    // Stored before the old tower is asked to leave, because `onTowerRemoved` spawns whatever is
    // stored here. A null tower means the floor ends up empty.
    nextSpawnTower_ = tower;
    if (towerCtrl_) {
        removeTower();
        return;
    }
    spawnNextTower(onInit);
}

void FloorController::spawnNextTower(bool onInit) {
    // Nothing to spawn, so the profile is told the floor has no tower and the state machine is
    // left alone.
    if (!nextSpawnTower_) {
        profile().setTowerToFloor(QuarvelController::mapID(), floor_, Platform::Guid());
        return;
    }
    static_cast<void>(stateMachine().tryGoToState(FloorStateID::SpawnTower, onInit));
}

void FloorController::spawnTower() {
    // Requires a non-null `nextSpawnTower_`; `spawnNextTower` checks this before requesting the
    // state.
    auto tower = TowerControllerPool::instance().getControllerInstance(nextSpawnTower_->id);
    towerCtrl_ = tower;
    tower->setFloorCtrl(selfAs<FloorController>());
    if (towerSpawnPoint) tower->transform()->setPosition(towerSpawnPoint->position());
    tower->initialize(nextSpawnTower_);
    tower->sceneObject()->setActive(true);
    tower->start_();
}

void FloorController::removeTower() {
    if (towerCtrl_) static_cast<void>(towerCtrl_->stateMachine().tryGoToState(TowerStateID::Remove));
}

// The first tower at set-up only informs the widget. A later one is written to the profile here,
// after it has spawned, and not when it was chosen.
void FloorController::onTowerSpawned(bool onInit) {
    if (onInit) {
        floorUIPanel_->onFirstTowerSet();
        return;
    }
    if (nextSpawnTower_) profile().setTowerToFloor(QuarvelController::mapID(), floor_, nextSpawnTower_->itemID);
}

void FloorController::onTowerRemoved(TowerController& tower) {
    // A report from any other tower must not clear the current one or trigger a spawn.
    if (towerCtrl_.get() != &tower) {
        LumEngine::LogUtil::logError("Tower removed is not as same as the one existed.");
        return;
    }
    towerCtrl_.reset();
    // The second half of a replacement: never an initial set-up, hence false, so the new tower is
    // saved once it has spawned.
    spawnNextTower(false);
}

void FloorController::invokeTowerSkill() {
    if (towerCtrl_) towerCtrl_->startSkill();
}

void FloorController::onFloorUnlocked() { static_cast<void>(stateMachine().tryGoToState(FloorStateID::Unlock, true)); }

void FloorController::OnFloorUnblock() {
    static_cast<void>(stateMachine().tryGoToState(FloorStateID::Locked, true));
    floorUIPanel_->updateLockedFloorState();
}

void FloorController::updateLockedFloorUI() {
    const auto& current = stateMachine().currentState();
    // There may be no state yet, and then there is nothing to refresh. States other than locked
    // and blocked are ignored as well.
    if (!current) return;
    if (current->stateId() == FloorStateID::Locked->id())
        floorUIPanel_->updateLockedFloorState();
    else if (current->stateId() == FloorStateID::Blocked->id())
        floorUIPanel_->UpdateBlockedFloorState();
}

bool FloorController::isUnlockFloorAnimStart() const { return unlockAnimTimeLeft_ > 0.0f; }

void FloorController::FloorSpawnProjectiles(const std::string& towerID, const std::shared_ptr<MonsterController>&,
                                            Platform::Vector3) {
    auto& pools = TowerProjectilePool::instance();
    // Without loaded assets for this tower the shot is dropped rather than delayed.
    if (!pools.isAssetLoaded(towerID)) return;
    const auto projectile = pools.getControllerInstance(towerID);
    projectile->transform()->setPosition(transform()->position());
    projectile->sceneObject()->setActive(true);
    projectile->start_();
}

void FloorController::clear() {
    // Iterates over a copy, since a monster's clean-up may change the queue.
    for (const auto& monster : std::vector(monsterCtrlList_))
        monster->stateMachine().forceGoToState(MonsterStateID::CleanUp);
    // The member is emptied before the clean-up state runs, so code called back from it finds no
    // spawning monster; the tower below is handled the same way.
    if (const auto spawning = std::exchange(spawningMonsterCtrl_, nullptr))
        spawning->stateMachine().forceGoToState(MonsterStateID::CleanUp);
    monsterCtrlList_.clear();
    if (const auto tower = std::exchange(towerCtrl_, nullptr))
        tower->stateMachine().forceGoToState(TowerStateID::CleanUp);
    // Dropped so that a replacement still pending cannot appear on the next floor this object
    // serves.
    nextSpawnTower_.reset();
    initFinished_ = false;
    PoolableCharacterController::clear();
}

}  // namespace Brask::Quarvel
