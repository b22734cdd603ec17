/*
 * Drives the face of a working floor: it turns changes in the pile, the floor's record, the
 * tower's item and the soft balance into texts, buttons, arrows and timers. initialize must run
 * first, because it makes recordKey_, by which the face finds its record and filters record
 * updates. Clicks do not alter the face directly: most go to the battle state, the skill click
 * goes to the inventory, and resulting data changes come back through the subscriptions. The skill
 * button runs through two timers in turn, one for the active skill and one for its cool-down.
 */
#include "game/mine/floor/FloorNormalUI.h"

#include <cstdint>
#include <string>

#include "game/mine/PanelParts.h"
#include "game/mine/StationUpgradeCost.h"
#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"
#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/WhileAlive.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/profile/records/FloorRecord.h"
#include "game/profile/subscriptions/ConditionalBulkChangeExtension.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {
namespace {

using Gate = ConditionalBulkChangeExtension;

UserProfileController& profile() { return UserProfileController::instance(); }

// Levels count from 1, so the number of rows is also the last level.
std::int32_t floorLevelCount() { return static_cast<std::int32_t>(AdjustedMonsterLevelInfo::AllValues().size()); }

}  // namespace

std::shared_ptr<FloorNormalUI> FloorNormalUI::create(FloorController& floor) {
    auto face = std::make_shared<FloorNormalUI>(Token{}, floor);
    face->detach_ = attachParts(face, {{face->bg, "bg"},
                                       {face->currenyBoxAnim, "ani_currency_box"},
                                       {face->towerBtn, "TowerPlaceholder"},
                                       {face->towerSkillActiveFx, "fx_active_skill_1"},
                                       {face->towerUpgradeBtn, "btn_lv_tower"},
                                       {face->towerSkillBtn, "btn_skill_tower"},
                                       {face->floorUpgradeBtn, "btn_lv_mineshaft"}});
    // Handlers hold the face weakly, since the face owns the buttons that store them and a strong
    // pointer would keep it alive forever.
    const std::weak_ptr<FloorNormalUI> weak = face;
    face->towerBtn->setLeftClick(whileAlive(weak, [](FloorNormalUI& self) { self.onClickTower(); }));
    face->towerUpgradeBtn->setLeftClick(whileAlive(weak, [](FloorNormalUI& self) { self.onClickTowerUpgrade(); }));
    face->towerSkillBtn->setLeftClick(whileAlive(weak, [](FloorNormalUI& self) { self.onClickTowerSkill(); }));
    face->floorUpgradeBtn->setLeftClick(whileAlive(weak, [](FloorNormalUI& self) { self.onClickFloorUpgrade(); }));
    face->subscribe();
    return face;
}

FloorNormalUI::FloorNormalUI(Token, FloorController& floor) : FloorSubUI(floor) { towerSkillActiveFx->setEnabled(false); }

FloorNormalUI::~FloorNormalUI() {
    if (detach_) detach_();
}

// The pile and the modifier belong to this floor and are followed at once. The currency, record
// and tower collections are shared by the whole profile, so they wait for the gate and each
// handler filters out entries that are not its own.
void FloorNormalUI::subscribe() {
    const std::weak_ptr<FloorNormalUI> weak = weak_from_this();
    FloorController& floor = floorCtrl();
    const Gate::Condition gate{[] { return pastResetUser(); }};

    onCurrentMoneyUpdatedReg = floor.currentMoneySeq()->onUpdated().register_(
        whileAlive(weak, [](FloorNormalUI& self, std::int32_t, const mpz_class& money, const mpz_class&) {
            self.setCurrenyMoney(money);
        }));
    onSoftCurrencyUpdatedReg = Gate::registerWithConditionUpdateOnly<std::int32_t, mpz_class>(
        *profile().currencyMap, gate,
        whileAlive(weak, [](FloorNormalUI& self, std::int32_t type, const mpz_class& balance, const mpz_class&) {
            if (type != static_cast<std::int32_t>(profile().getActiveSoftCurrencyType())) return;
            self.updateFloorUpgradeBtnArrow(balance);
            self.updateTowerUpgradeBtnArrow(balance);
        }));
    onFloorUpdatedReg = Gate::registerWithConditionUpdateOnly<std::string, FloorRecordPtr>(
        *profile().floorRecordSet, gate,
        whileAlive(weak, [](FloorNormalUI& self, const std::string& key, const FloorRecordPtr& now,
                            const FloorRecordPtr& before) {
            // Every pile's save updates a record: the key is compared as it was made.
            if (!now || key != self.recordKey_) return;
            // A record with no predecessor counts as a level change. A save that alters neither
            // level nor character, such as one for the pile, passes both tests and redraws
            // nothing.
            if (!before || before->level != now->level) {
                self.updateFloorUpgradeBtn(now);
                // The arrow's next level moved with it.
                self.updateFloorUpgradeBtnArrow(profile().getActiveSoftCurrencyMoney());
            } else if (before->characterID != now->characterID) {
                self.onTowerChanged(self.floorCtrl().isTowerExist());
            }
        }));
    onTowerUpdatedReg = Gate::registerWithConditionUpdateOnly<std::int32_t, TowerItemPtr>(
        *InventoryController::instance().towerSeq, gate,
        whileAlive(weak, [](FloorNormalUI& self, std::int32_t, const TowerItemPtr& now, const TowerItemPtr& before) {
            const auto& tower = self.floorCtrl().towerCtrl();
            // Matched by itemID and not by sequence index, as the face follows the tower standing
            // here wherever it sits in the inventory.
            if (!now || !tower || !tower->tower() || tower->tower()->itemID != now->itemID) return;
            if (!before || before->level != now->level) {
                self.updateTowerUpgradeBtn(now);
                self.showTowerArrow(now, profile().getActiveSoftCurrencyMoney());
            } else if (before->lastSkillInvokedTime != now->lastSkillInvokedTime) {
                // This is where a skill click takes effect: onClickTowerSkill asks the inventory
                // to stamp the item, and the new time arrives here as a fresh start, not a
                // restored one.
                self.startTowerSkill(now, false);
            }
        }));
    // The floor's upgrade price includes a multiplier from the modifier, so the arrow can change
    // while the balance stays the same. The tower's arrow is left alone because it uses the
    // tower's own multiplier.
    onCostMultiplierChangeReg = floor.modifierSeq()->onUpdated().register_(
        whileAlive(weak, [](FloorNormalUI& self, std::int32_t, const FloorModifier&, const FloorModifier&) {
            self.updateFloorUpgradeBtnArrow(profile().getActiveSoftCurrencyMoney());
        }));
}

// Null when the set has no such key; callers then fall back to level 1 or, for the pile, show
// nothing.
FloorNormalUI::FloorRecordPtr FloorNormalUI::record() const {
    FloorRecordPtr found;
    return profile().floorRecordSet->tryGetValue(recordKey_, found) ? found : nullptr;
}

void FloorNormalUI::initialize(const AdjustedMonsterRowInfo& info) {
    FloorController& floor = floorCtrl();
    // Made before the refreshes below, because record() looks up by this key and would otherwise
    // find the previous row or none.
    recordKey_ = FloorRecord::genKey(QuarvelController::mapID(), info.row());
    setProperty("floor", std::to_string(info.row()));
    bg->setSpriteName("map_" + QuarvelController::mapID() + "_floor");
    updateTowerUpgradeBtn(floor.isTowerExist() ? standingTower() : nullptr);
    updateTowerSkillBtn();
    updateFloorUpgradeBtn(record());
    setCurrenyMoney(floor.currentMoney());
    const mpz_class balance = profile().getActiveSoftCurrencyMoney();
    updateFloorUpgradeBtnArrow(balance);
    updateTowerUpgradeBtnArrow(balance);
    onTowerChanged(floor.isTowerExist());
}

FloorNormalUI::TowerItemPtr FloorNormalUI::standingTower() const {
    const auto& tower = floorCtrl().towerCtrl();
    if (!tower || !tower->tower()) return nullptr;
    // The inventory's entry is preferred so that level and skill times are current; the
    // controller's own item serves when the inventory has none.
    const auto own = InventoryController::instance().getTowerItem(tower->tower()->itemID);
    return own ? own : tower->tower();
}

void FloorNormalUI::updateTowerUpgradeBtn(const TowerItemPtr& tower) {
    const std::int32_t level = tower ? tower->level : 1;
    // With a rarity of 10 levels, level 9 shows its number and level 10 shows as maxed. The button
    // stays interactable even then, unlike the floor's.
    const bool maxed = tower && level >= AdjustedTowerLevelInfo::RarityCount(tower->rarity());
    towerUpgradeBtn->setCurrentLevel(level, maxed);
    towerUpgradeBtn->setInteractable(true);
}

void FloorNormalUI::updateFloorUpgradeBtn(const FloorRecordPtr& record) {
    const std::int32_t level = record ? record->level : 1;
    floorUpgradeBtn->setCurrentLevel(level, false);
    // With 50 rows in the table, level 49 can still be raised and level 50 cannot.
    floorUpgradeBtn->setInteractable(level < floorLevelCount());
}

void FloorNormalUI::setCurrenyMoney(const mpz_class& money) {
    const auto shown = record();
    if (!shown || !shown->unlocked) return;
    setProperty("money", BigIntHelper::toDisplayString(money));
    const bool holdsMoney = sgn(money) != 0;
    // currenyBoxAnimEnabled_ mirrors the animator's flag, so the two must change together. A pile
    // going from 0 to 120 sets the flag, 120 to 300 changes just the text, and 300 to 0 clears it.
    if (currenyBoxAnimEnabled_ == holdsMoney) return;
    currenyBoxAnim->setParameter("enable", holdsMoney);
    currenyBoxAnimEnabled_ = holdsMoney;
}

void FloorNormalUI::updateFloorUpgradeBtnArrow(const mpz_class& currentSoftCurrency) {
    const auto shown = record();
    const std::int32_t level = shown ? shown->level : 1;
    const auto& rows = AdjustedMonsterLevelInfo::AllValues();
    // Rows count from 0 and levels from 1, so rows[level] is the next level's row: at level 3,
    // rows[3] holds the price of level 4. At the last level the index would pass the end, and a
    // negative level would become a huge index when cast.
    if (level < 0 || level >= static_cast<std::int32_t>(rows.size())) {
        floorUpgradeBtn->setArrowEnabled(false);
        return;
    }
    const BigIntFloat cost = BigIntFloat(rows[static_cast<std::size_t>(level)]->softCurrencyCost()) *
                             BigIntFloat(floorCtrl().upgradeCostMultipler());
    // A price of 1000 at a multiplier of 0.5 gives a cost of 500, and a balance of exactly 500
    // shows the arrow.
    floorUpgradeBtn->setArrowEnabled(BigIntFloat(currentSoftCurrency) >= cost);
}

void FloorNormalUI::updateTowerUpgradeBtnArrow(const mpz_class& currentSoftCurrency) {
    if (const auto tower = standingTower()) showTowerArrow(tower, currentSoftCurrency);
}

// Takes the item as an argument so that the tower subscription can pass the one it was just given,
// without another inventory lookup.
void FloorNormalUI::showTowerArrow(const TowerItemPtr& tower, const mpz_class& balance) {
    const auto& standing = floorCtrl().towerCtrl();
    const float multiplier = standing ? standing->upgradeCostMultipler() : 1.0f;
    const std::int32_t rarity = tower->rarity();
    towerUpgradeBtn->setArrowEnabled(nextLevelAffordable(
        tower->level, AdjustedTowerLevelInfo::RarityCount(rarity), balance, multiplier, [rarity](std::int32_t level) {
            return AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(rarity, level)->softCurrencyCost();
        }));
}

void FloorNormalUI::onTowerChanged(bool towerExist) {
    towerBtn->setCurrentState(towerExist ? SetCharacterButtonState::exist : SetCharacterButtonState::empty);
    towerUpgradeBtn->setEnabled(towerExist);
    towerSkillBtn->setEnabled(towerExist);
    // Must come before updateTowerSkillBtn, which lights the glow again if the new tower's skill
    // is running. Done afterwards, it would hide that glow; left out, a replaced tower's glow
    // could linger.
    towerSkillActiveFx->setEnabled(false);
    if (!towerExist) return;
    const auto tower = standingTower();
    updateTowerUpgradeBtn(tower);
    updateTowerUpgradeBtnArrow(profile().getActiveSoftCurrencyMoney());
    updateTowerSkillBtn();
}

void FloorNormalUI::updateTowerSkillBtn() {
    const auto tower = standingTower();
    if (!tower) {
        towerSkillBtn->setCurrentState(SkillButtonState::skillButton);
        return;
    }
    // The cool-down is tested first and takes precedence. Both timed cases resume with the time
    // left, so rebuilding the face does not restart a countdown.
    if (tower->isCoolingDown())
        startTowerCooldown(tower->getCooldownTimeLeft());
    else if (tower->isSkillActive())
        startTowerSkill(tower, true);
    else
        towerSkillBtn->setCurrentState(SkillButtonState::skillButton);
    TowerInfoManager::Row row;
    // If the table has no row for the tower, the button keeps the icon it had.
    if (TowerInfoManager::instance()->tryGetValue(tower->id, row) && row) towerSkillBtn->setSkillBtnIcon(row->skillType);
}

void FloorNormalUI::startTowerSkill(const TowerItemPtr& newValue, bool restoreFromLastSession) {
    floorCtrl().invokeTowerSkill();
    towerSkillActiveFx->setEnabled(true);
    towerSkillBtn->setCurrentState(SkillButtonState::activated);
    // Copied now so that the callback does not depend on the item later. With a 30 s skill and a
    // 120 s cool-down, a fresh start counts 30 then 120; a skill restored with 12 s left counts 12
    // then the full 120.
    const double cooldown = newValue->cooldownDuration();
    // Set before the timer starts, so that this countdown cannot end in the callback of an earlier
    // stage.
    towerSkillBtn->setTimerUpCallback(
        whileAlive(weak_from_this(), [cooldown](FloorNormalUI& self) { self.startTowerCooldown(cooldown); }));
    towerSkillBtn->startTimer(restoreFromLastSession ? newValue->getSkillActiveTimeLeft() : newValue->skillDuration());
}

void FloorNormalUI::startTowerCooldown(double time) {
    towerSkillActiveFx->setEnabled(false);
    // The same button state serves the running skill and the cool-down; the glow is what tells
    // them apart.
    towerSkillBtn->setCurrentState(SkillButtonState::activated);
    towerSkillBtn->setTimerUpCallback(whileAlive(
        weak_from_this(), [](FloorNormalUI& self) { self.towerSkillBtn->setCurrentState(SkillButtonState::skillButton); }));
    towerSkillBtn->startTimer(time);
}

void FloorNormalUI::onClickTower() {
    // The lambda borrows this local pointer, so it has to run before the method returns.
    const auto floor = std::static_pointer_cast<FloorController>(floorCtrl().shared_from_this());
    throughBattle([&floor](BattleState& battle) { battle.onClickTower(floor); });
}

void FloorNormalUI::onClickTowerUpgrade() {
    const auto& tower = floorCtrl().towerCtrl();
    // An empty slot has nothing to upgrade, so the battle state is not called with a null tower.
    if (!tower) return;
    throughBattle([&tower](BattleState& battle) { battle.onClickTowerUpgrade(tower); });
}

void FloorNormalUI::onClickTowerSkill() {
    const auto tower = standingTower();
    // Refusing a running or cooling skill keeps a second click from stamping a new time and
    // restarting the countdown.
    if (!tower || tower->isSkillActive() || tower->isCoolingDown()) return;
    InventoryController::instance().invokeTowerSkill(tower->itemID);
}

void FloorNormalUI::onClickFloorUpgrade() {
    // shared_from_this shares ownership with the floor's existing holders; the cast restores the
    // concrete type that the battle state is handed.
    const auto floor = std::static_pointer_cast<FloorController>(floorCtrl().shared_from_this());
    throughBattle([&floor](BattleState& battle) { battle.onClickFloorUpgrade(floor); });
}

}  // namespace Brask::Quarvel
