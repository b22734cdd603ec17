/*
 * Drives a tower on its floor: a search stores the floor's live monster as target, and an attack
 * then hits that target through the floor and shows a projectile. Timed skills work in two ways:
 * some set factors on the tower or floor when the skill starts and put them back when it ends,
 * others roll a chance at each skill attack. The inventory owns the tower's data, and an update
 * handler keeps the held item current. Delayed extra hits share a token that disarms them when the
 * tower is cleared.
 */
#include "game/mine/towers/TowerController.h"

#include <cmath>

#include <fmt/format.h>
#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/MineCells.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/MineRandom.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/monster/MonsterController.h"
#include "game/mine/monster/MonsterDamageParam.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {

TowerController& TowerState::towerCtrl() {
    if (!towerCtrl_) {
        // Looked up on first use and then kept as a raw pointer, which relies on the tower
        // component living as long as this state on the same scene object.
        towerCtrl_ = getComponent<TowerController>().get();
        if (!towerCtrl_) throw LumEngine::InvalidOperationException("A tower state needs its tower");
    }
    return *towerCtrl_;
}

TowerController::TowerController()
    : modifierSeq_(LumEngine::observable::MutableSingleSeq<TowerModifier>::create(TowerModifier{})) {}

TowerController::~TowerController() = default;

void TowerController::awake() {
    AnimatedCharacterController::awake();
    if (auto* const animation = animCtrl()) animation->initialSkinName = "1";
    // An inventory update brings a new item object, so the held pointer is swapped when it is the
    // very object replaced; level() then reads the new data. The null test keeps a controller
    // without a tower from matching an update that has no old item.
    onTowerUpdatedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, TowerItemPtr>(
        *InventoryController::instance().towerSeq,
        [this](std::int32_t, const TowerItemPtr& updated, const TowerItemPtr& old) {
            if (old && old == tower_) tower_ = updated;
        });
}

void TowerController::initialize(const TowerItemPtr& tower) {
    tower_ = tower;
    // Back to the neutral modifier, so skill factors left from an earlier use of this controller
    // don't carry over to the new tower.
    modifierSeq_->setContent(TowerModifier{});
}

const std::string& TowerController::towerID() const {
    // Static, so the reference returned without a tower stays valid after the call.
    static const std::string none;
    return tower_ ? tower_->id : none;
}

std::int32_t TowerController::level() const { return tower_ ? tower_->level : 0; }

const TowerInfo& TowerController::info() const {
    std::shared_ptr<const TowerInfo> row;
    if (!TowerInfoManager::instance()->tryGetValue(towerID(), row))
        throw LumEngine::KeyNotFoundException("The given key '" + towerID() + "' was not present in the dictionary.");
    // The table keeps its rows for the program's life.
    return *row;
}

void TowerController::updateTowerModifier(const std::function<TowerModifier(const TowerModifier&)>& update) {
    modifierSeq_->setContent(update(modifierSeq_->content()));
}

void TowerController::updateAttackDamageMultipler(float value) {
    setCellField(*modifierSeq_, &TowerModifier::attackDamageMultipler, value);
}

void TowerController::updateUpgradeCostMultipler(float value) {
    setCellField(*modifierSeq_, &TowerModifier::upgradeCostMultipler, value);
}

void TowerController::updateAttackSpeedMultipler(float value) {
    setCellField(*modifierSeq_, &TowerModifier::attackSpeedMultipler, value);
}

void TowerController::updateInstantGainCash(bool value) {
    setCellField(*modifierSeq_, &TowerModifier::instantCash, value);
}

BigIntFloat TowerController::rewardMultiplier() const {
    return AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(info().rarity, level())->rewardMultiplier;
}

mpz_class TowerController::getAttackDamage() const {
    const TowerInfo& row = info();
    return attackDamage(AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(row.rarity, level())->damageMultiplier,
                        row.attackDamage,
                        attackDamageMultipler());
}

mpz_class TowerController::attackDamage(const BigIntFloat& damageMultiplier, std::int32_t baseDamage,
                                        float attackDamageMultipler) {
    // The fraction is kept until the final cast: 1.5 × 5 × 2 gives 15, whereas cutting 7.5 to 7
    // midway would give 14.
    const BigIntFloat a = damageMultiplier * BigIntFloat(baseDamage);
    const BigIntFloat b = a * BigIntFloat(static_cast<double>(attackDamageMultipler));
    return static_cast<mpz_class>(b);
}

// The row's attackSpeed is in seconds, so a larger factor shortens the wait: 1.5 s with factor 2
// gives 0.75 s.
float TowerController::attackPeriod() const { return info().attackSpeed / attackSpeedMultipler(); }

bool TowerController::isAliveMonsterExist() {
    const auto floor = floorCtrl();
    if (!floor) return false;
    // Stored even when nothing is found, so a failed search also drops the old target and a
    // following attack() does nothing.
    currentTarget_ = floor->floorAliveMonsterExist();
    return currentTarget_ != nullptr;
}

void TowerController::attack() {
    const auto floor = floorCtrl();
    if (!floor || !currentTarget_) return;
    floor->attackMonster(*this, *currentTarget_);
    ShowProjectile();
}

void TowerController::ShowProjectile() {
    if (const auto floor = floorCtrl()) floor->FloorSpawnProjectiles(towerID(), currentTarget_, transform()->position());
}

// The percentage is a fraction, not a value out of 100: 0.25 succeeds about one time in four, and
// 1 or more succeeds every time.
bool TowerController::SkillRNG(float percentage) const { return MineRandom::instance().value() <= percentage; }

// A skill that wins its roll replaces the normal hit and returns. A lost roll, or a skill type
// that works through applySkillValues, breaks out of the switch to the ordinary attack at the end.
void TowerController::SkillAttack() {
    const TowerInfo& row = info();
    const auto floor = floorCtrl();
    if (!floor) return;
    switch (row.skillType) {
        case TowerSkillType::dealDamage:
            if (!SkillRNG(row.skillValue1)) break;
            // skillValue2 scales the normal damage, with the product cut to a whole number;
            // skillValue3 is cut to an integer too.
            floor->attackMultipleMonster(
                MonsterDamageParam{static_cast<mpz_class>(BigIntFloat(getAttackDamage()) *
                                                          BigIntFloat(static_cast<double>(row.skillValue2))),
                                   rewardMultiplier()},
                static_cast<std::int32_t>(row.skillValue3));
            ShowProjectile();
            return;
        case TowerSkillType::multipleHit: {
            if (!SkillRNG(row.skillValue1)) break;
            const auto scheduler = LumEngine::scheduler::SchedulerFactory::getScheduler();
            // With skillValue2 at 3 the hits are due after 0, 0.2 and 0.4 seconds; 2.5 also gives
            // three, as i = 2 is still below it.
            for (std::int32_t i = 0; static_cast<float>(i) < row.skillValue2; ++i) {
                static_cast<void>(scheduler->addFixTimeSchedule(
                    static_cast<float>(i) * 0.2f, [this, token = std::weak_ptr<const bool>(hitToken_)] {
                        // Tested before anything reached through this: the token dies with the
                        // controller, so a hit due after its destruction returns here.
                        if (token.expired()) return;
                        // Searches again per hit, so later hits can go to another monster once the
                        // first is dead.
                        if (isAliveMonsterExist()) attack();
                    }));
            }
            return;
        }
        case TowerSkillType::instantKill:
            if (!SkillRNG(row.skillValue1)) break;
            floor->instantKillMultipleMonster(MonsterDamageParam{mpz_class(0), rewardMultiplier()},
                                              static_cast<std::int32_t>(row.skillValue2));
            ShowProjectile();
            return;
        default:
            break;
    }
    attack();
}

// Dropping the old token expires the weak copies held by pending hits. Hits scheduled afterwards
// copy the new token and still run.
void TowerController::cancelPendingHits() { hitToken_ = std::make_shared<const bool>(true); }

void TowerController::startSkill() {
    applySkill();
    float timeLeft = 0.0f;
    if (tower_) {
        // The inventory's current item is preferred for the time left; the held one serves when
        // the inventory has none under that id.
        const auto own = InventoryController::instance().getTowerItem(tower_->itemID);
        timeLeft = static_cast<float>((own ? own : tower_)->getSkillActiveTimeLeft());
    }
    auto& machine = stateMachine();
    const auto& current = machine.currentState();
    // A tower in the middle of attacking goes straight to the skill attack; from any other state,
    // or none, it first waits for a monster.
    if (current && current->stateId() == TowerStateID::Attack->id())
        static_cast<void>(machine.tryGoToState(TowerStateID::SkillAttack, timeLeft));
    else
        static_cast<void>(machine.tryGoToState(TowerStateID::SkillWaitMonster, timeLeft));
}

void TowerController::applySkill() { applySkillValues(true); }
void TowerController::removeSkill() { applySkillValues(false); }

// Values are set outright, not multiplied onto the present ones, so repeating a start or an end
// does no harm. Ending restores the neutral 1, or 0 for the monster count. The floor's factors are
// skipped without a floor, so removeSkill must run while the floor is still set.
void TowerController::applySkillValues(bool starting) {
    const TowerInfo& row = info();
    const auto floor = floorCtrl();
    const float value = row.skillValue1;
    switch (row.skillType) {
        case TowerSkillType::reduceRespawnTime:
            if (floor) floor->updateMonsterRespawnTimeMultipler(starting ? value : 1.0f);
            return;
        case TowerSkillType::increaseDamage:
            updateAttackDamageMultipler(starting ? value : 1.0f);
            return;
        case TowerSkillType::reduceUpgradeCost:
            updateUpgradeCostMultipler(starting ? value : 1.0f);
            return;
        case TowerSkillType::increaseAttackSpeed:
            updateAttackSpeedMultipler(starting ? value : 1.0f);
            return;
        case TowerSkillType::increaseMonsterDrop:
            if (floor) floor->updateMonsterDropMultipler(starting ? value : 1.0f);
            return;
        case TowerSkillType::reduceMonsterUpgradeCost:
            if (floor) floor->updateUpgradeCostMultipler(starting ? value : 1.0f);
            return;
        case TowerSkillType::increaseMonsterCount:
            if (floor) floor->updateMaxMonsterCountInc(starting ? static_cast<std::int32_t>(value) : 0);
            return;
        case TowerSkillType::instantGainMoney:
            updateInstantGainCash(starting);
            return;
        // Nothing to set or restore here: these roll their chance in SkillAttack.
        case TowerSkillType::dealDamage:
        case TowerSkillType::multipleHit:
        case TowerSkillType::instantKill:
            return;
    }
    LumEngine::LogUtil::logWarning(
        fmt::format(fmt::runtime("Tower skill \"{0}\" is not implemented."), LumEngine::toText(row.skillType)));
}

void TowerController::upgradeTower(std::int32_t levelInc) {
    // The held item isn't changed here; the new level arrives through the update handler
    // registered in awake.
    if (tower_) InventoryController::instance().upgradeTower(tower_->itemID, levelInc);
}

void TowerController::clear() {
    // The tower item and modifier are left as they are; initialize replaces both on the next use.
    cancelPendingHits();
    currentTarget_.reset();
    AnimatedCharacterController::clear();
}

}  // namespace Brask::Quarvel
