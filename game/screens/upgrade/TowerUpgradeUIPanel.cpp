/*
 * Drives one screen that is reused for whichever tower is shown. showPanel with a controller
 * stores it in towerCtrl_, which pricing, milestones, status and purchases all read, so it must be
 * set before they run. Two subscriptions feed the screen: one on the inventory's towers, made at
 * the first showing and kept, and one on the shown tower's cost multiplier, replaced at each
 * showing and dropped on hiding. The arrows move to another tower, or to the elevator or bank
 * screen when the search finds none.
 */
#include "game/screens/upgrade/TowerUpgradeUIPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/foundation/ToText.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/towers/TowerController.h"
#include "game/mine/towers/TowerDps.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/upgrade/UpgradeRing.h"
#include "game/screens/upgrade/UpgradeStates.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/popup/PanelSingleton.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"

namespace Brask::Quarvel {

const std::shared_ptr<TowerUpgradeUIPanel>& TowerUpgradeUIPanel::instance() {
    return PanelSingleton<TowerUpgradeUIPanel>::get();
}

void TowerUpgradeUIPanel::resetForTests() { PanelSingleton<TowerUpgradeUIPanel>::reset(); }

// Nothing later in this file writes attackSpeedInc, so the "0" set here stays: the attack speed
// comes from the tower's own row and not from its level.
void TowerUpgradeUIPanel::mount(const std::shared_ptr<TowerUpgradeUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    mountBase(self);
    (void)attachSubMap(self, icon_, std::string("icon"));
    (void)attachSubMap(icon_, button_, std::string());
    set(attackSpeedIncLabel, std::string("0"));
}

// An unknown rarity gives an empty table, for which next finds nothing and fill returns 1.
MilestoneTable TowerUpgradeUIPanel::rarityMilestones(std::int32_t rarity) {
    std::shared_ptr<const TowerLevelInfo> levels;
    if (!TowerLevelInfoManager::instance()->tryGetValue(rarity, levels) || !levels) return {};
    // Entry p of the list is level p + 1, whatever the row says.
    std::vector<MilestoneTable::Row> rows;
    rows.reserve(levels->list.size());
    // A list paying 0, 5, 0 becomes levels 1, 2 and 3, with the 5 paid at level 2.
    for (std::size_t p = 0; p < levels->list.size(); ++p)
        rows.push_back({static_cast<std::int32_t>(p) + 1, levels->list[p].hardCurrencyPayout});
    return MilestoneTable(std::move(rows));
}

// Needs a tower to have been shown: unlike row(), it does not check towerCtrl_.
const TowerInfo& TowerUpgradeUIPanel::info() const { return towerCtrl_->info(); }

// 0 without a tower or its floor; the arrows then search from -1 and 1.
std::int32_t TowerUpgradeUIPanel::row() const {
    const auto floor = towerCtrl_ ? towerCtrl_->floorCtrl() : nullptr;
    return floor ? floor->floor() : 0;
}

void TowerUpgradeUIPanel::showPanel(const std::shared_ptr<TowerController>& towerCtrl) {
    // From the first showing on, for good: the inventory's views follow the
    // profile's floors, so the panel, made before the save is read, must not
    // make the inventory.
    if (!onTowerUpgradedReg_) {
        onTowerUpgradedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, TowerItemPtr>(
            *InventoryController::instance().towerSeq,
            [this](std::int32_t, const TowerItemPtr& now, const TowerItemPtr& before) { onTowerUpgraded(now, before); });
    }
    // Stored first, since the subscription, info() and the status below all read the member.
    towerCtrl_ = towerCtrl;
    // The arrows come here without hidePanel, so this assignment is what replaces the previous
    // tower's subscription. Without it a change to that tower would still reprice this one.
    onUpgradeCostMultiplerUpdatedReg_ = towerCtrl_->modifierSeq()->onUpdated().register_(
        [this](std::int32_t, const TowerModifier& now, const TowerModifier& before) {
            if (now.upgradeCostMultipler != before.upgradeCostMultipler) onUpgradeTypeSelected(selectedUpgradeType());
        });
    const TowerInfo& tower = info();
    icon_->setSpriteName(tower.iconName);
    // The click keeps only the id and looks the row up when pressed, so it holds no reference to
    // the row; if the lookup fails, nothing opens.
    button_->setLeftClick([towerID = tower.towerId] {
        std::shared_ptr<const TowerInfo> row;
        if (TowerInfoManager::instance()->tryGetValue(towerID, row) && row)
            PortraitPopupUIPanel::instance()->ShowPortrait(*row);
    });
    rarity()->setCurrentState(static_cast<Rarity>(tower.rarity));
    set(attackSpeedLabel, LumEngine::toText(tower.attackSpeed));
    updateTowerStatus();
    UpgradeUIPanelBase::showPanel();
}

void TowerUpgradeUIPanel::showPanel() {
    if (towerCtrl_) showPanel(towerCtrl_);
}

void TowerUpgradeUIPanel::hidePanel() {
    UpgradeUIPanelBase::hidePanel();
    // towerCtrl_ stays set, so showPanel() without an argument can bring the same tower back. The
    // inventory subscription stays too, which is why onTowerUpgraded checks enabled().
    onUpgradeCostMultiplerUpdatedReg_.reset();
}

UpgradeLevelCost TowerUpgradeUIPanel::pricing() const {
    const std::int32_t rarity = info().rarity;
    // The price function captures the rarity by value, so it does not depend on this panel or on
    // which tower is shown later.
    return {towerCtrl_->level(), AdjustedTowerLevelInfo::RarityCount(rarity), towerCtrl_->upgradeCostMultipler(),
            [rarity](std::int32_t k) {
                return AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(rarity, k)->softCurrencyCost();
            }};
}

MilestoneTable TowerUpgradeUIPanel::milestones() const { return rarityMilestones(info().rarity); }

void TowerUpgradeUIPanel::updateTowerStatus() {
    const TowerInfo& tower = info();
    const std::int32_t level = towerCtrl_->level();
    const std::int32_t cap = AdjustedTowerLevelInfo::RarityCount(tower.rarity);
    setLevel(level, level >= cap);
    showMilestoneStatus();
    // A level past the rows (the inventory does not cap it) shows the last row's values.
    const auto a = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(tower.rarity, std::clamp(level, 1, cap));
    // A base damage of 40 with a multiplier of 3 gives 120; the damage per second is worked out
    // from this number, not from its text.
    const BigIntFloat damage = BigIntFloat(tower.attackDamage) * a->damageMultiplier;
    set(damageLabel, damage.toString());
    set(totalDamageLabel, TowerDps::perSecond(damage, tower.attackSpeed).toString());
    set(multiplierLabel, a->rewardMultiplier.toString());
}

void TowerUpgradeUIPanel::_onUpgradeTypeSelected(std::int32_t levelInc) {
    previewMilestones(levelInc);
    // UpgradeLevelCost::get gives 0 levels at the cap. Returning here also avoids looking up a row
    // for a purchase that adds nothing.
    if (levelInc <= 0) {
        for (const char* key : {damageIncLabel, totalDamageIncLabel, multiplierIncLabel}) set(key, std::string("0"));
        return;
    }
    const TowerInfo& tower = info();
    const std::int32_t level = towerCtrl_->level();
    const auto a = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(tower.rarity, level);
    const auto b = AdjustedTowerLevelInfo::GetAdjustedTowerLevelInfo(tower.rarity, level + levelInc);
    // Only the multiplier changes with the level, so the gain is the base times the difference: 40
    // × (5 − 3) = 80.
    const BigIntFloat damageInc = BigIntFloat(tower.attackDamage) * (b->damageMultiplier - a->damageMultiplier);
    set(damageIncLabel, damageInc.toString());
    set(totalDamageIncLabel, TowerDps::perSecond(damageInc, tower.attackSpeed).toString());
    set(multiplierIncLabel, (b->rewardMultiplier - a->rewardMultiplier).toString());
}

void TowerUpgradeUIPanel::upgrade(std::int32_t levelInc) {
    // Triggered before the level rises, so a handler that runs at once still sees the old level.
    QelEventManager::instance().triggerEvent(QelTutorialEventID::OnTowerUpgradeClicked);
    towerCtrl_->upgradeTower(levelInc);
    updateTowerStatus();
}

void TowerUpgradeUIPanel::onTowerUpgraded(const TowerItemPtr& newTowerItem, const TowerItemPtr& oldTowerItem) {
    // The subscription covers the whole inventory and outlives hiding, so a change is dropped
    // while the panel is hidden or when either side of it is missing.
    if (!enabled() || !towerCtrl_ || !towerCtrl_->tower() || !newTowerItem || !oldTowerItem) return;
    // Compared by id because an update brings separate old and new items, so pointers would not
    // do.
    if (newTowerItem->itemID != towerCtrl_->tower()->itemID) return;
    onLevelRaised(newTowerItem->level, oldTowerItem->level);
}

void TowerUpgradeUIPanel::onCancelBtnClicked() {
    // Cancel takes the same path as the physical back button, and does nothing without a state.
    if (const auto state = TowerUpgradeState::instance()) state->PhysicalBackButton();
}

void TowerUpgradeUIPanel::onArrowLeftClicked() {
    // Starting at row() - 1 leaves the shown tower's own floor out: from floor 3 the search begins
    // at 2.
    if (const auto tower = UpgradeRing::firstTowerDownFrom(row() - 1)) {
        showPanel(tower);
    } else if (const auto state = TowerUpgradeState::instance()) {
        state->showElevatorUpgrade();
    }
}

void TowerUpgradeUIPanel::onArrowRightClicked() {
    // The mirror of the left arrow: from floor 3 the search begins at 4, and the bank follows when
    // no tower is found.
    if (const auto tower = UpgradeRing::firstTowerUpFrom(row() + 1)) {
        showPanel(tower);
    } else if (const auto state = TowerUpgradeState::instance()) {
        state->showBankUpgrade();
    }
}

}  // namespace Brask::Quarvel
