/*
 * Runs the buying flow the upgrade panels share: the selected multiplier is priced against the
 * active soft balance through the subclass's pricing(), and the result drives the cost text, the
 * buy button and the preview. Showing the panel, picking a multiplier and completing a purchase
 * all go through onUpgradeTypeSelected, while a balance change may only re-check the button.
 * selectedUpgradeType_ is the state these paths share, and it survives from one showing to the
 * next. mountBase must run before the first showPanel, because it creates the multiplier buttons
 * that ShowSelection marks.
 */
#include "game/screens/upgrade/UpgradeUIPanelBase.h"

#include <algorithm>
#include <string>

#include "framework/foundation/ToText.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// The order must match the enum's values: mountBase fills multipliers_ by position in this array,
// while multiplierButton looks them up by enum value. kMultiplierKeys runs in the same order, so
// Upgrade100 (2) has the key "multiply_100".
constexpr std::array<UpgradeType, 4> kTypes = {UpgradeType::Upgrade1, UpgradeType::Upgrade10, UpgradeType::Upgrade100,
                                               UpgradeType::UpgradeMax};
constexpr std::array<const char*, 4> kMultiplierKeys = {"multiply_1", "multiply_10", "multiply_100", "multiply_max"};

[[nodiscard]] bool isKnown(UpgradeType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < static_cast<std::int32_t>(kTypes.size());
}

}  // namespace

void UpgradeUIPanelBase::mountBase(const std::shared_ptr<UpgradeUIPanelBase>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The panel lives as long as the program: its own clicks may hold it by address.
    cancelBtn_->setLeftClick([this] { onCancelBtnClicked(); });
    arrowLeft_->setLeftClick([this] { onArrowLeftClicked(); });
    arrowRight_->setLeftClick([this] { onArrowRightClicked(); });
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        multipliers_[i] = LumHost::UI::ButtonElement::create();
        // The type is captured by value, so each button keeps its own.
        multipliers_[i]->setLeftClick([this, type = kTypes[i]] { onUpgradeTypeSelected(type); });
        (void)attachSubMap(self, multipliers_[i], std::string(kMultiplierKeys[i]));
    }
    // The type is read at the click: the button buys what is selected then.
    upgradeBtn_->setLeftClick([this] { onUpgradeBtnClicked(selectedUpgradeType_); });
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, currentBoostFill_, std::string("fill"));
    (void)attachSubMap(self, boostFillAfterUpgrade_, std::string("fill_half"));
    (void)attachSubMap(self, upgradeBtn_, std::string("upgradeBtn"));
    (void)attachSubMap(self, arrowLeft_, std::string("arrowLeft"));
    (void)attachSubMap(self, arrowRight_, std::string("arrowRight"));
    (void)attachSubMap(self, rarity_, std::string("rarity"));

    onSoftCurrencyUpdatedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::int32_t, mpz_class>(
        *UserProfileController::instance().currencyMap,
        [this](std::int32_t type, const mpz_class& now, const mpz_class& before) {
            // A hidden panel can skip the update because showPanel prices everything afresh.
            if (!enabled() || now == before) return;
            // The map reports every currency, and the active soft type is asked for at each
            // update, so a change of active type needs no new registration.
            if (type != static_cast<std::int32_t>(UserProfileController::instance().getActiveSoftCurrencyType())) return;
            onSoftCurrencyUpdated(now);
        });
}

mpz_class UpgradeUIPanelBase::money() { return UserProfileController::instance().getActiveSoftCurrencyMoney(); }

const std::shared_ptr<LumHost::UI::ButtonElement>& UpgradeUIPanelBase::multiplierButton(UpgradeType type) const {
    // at() throws for an index outside the four; ShowSelection tests the type first and logs
    // instead.
    return multipliers_.at(static_cast<std::size_t>(type));
}

void UpgradeUIPanelBase::showPanel() {
    UIPanelElement::showPanel();
    ShowSelection(selectedUpgradeType_);
    // Priced again even when the selection has not changed, since the balance or the shown object
    // may have changed while the panel was hidden.
    onUpgradeTypeSelected(selectedUpgradeType_);
}

void UpgradeUIPanelBase::setLevel(std::int32_t level, bool maxLevel) {
    set(levelLabel, maxLevel ? std::string("MAX") : std::to_string(level));
}

void UpgradeUIPanelBase::setNextBoostLevel(std::int32_t nextBoostLevel) {
    set(nextBoostLevelLabel, std::to_string(nextBoostLevel));
}

void UpgradeUIPanelBase::setMaxBoostLevel() { set(nextBoostLevelLabel, std::string("MAX")); }

void UpgradeUIPanelBase::setReward(std::int32_t reward) { set(rewardLabel, std::to_string(reward)); }

void UpgradeUIPanelBase::setCurrentBoostFill(float fill) { currentBoostFill_->setFill(fill); }

void UpgradeUIPanelBase::setBoostFillAfterUpgrade(float fill) { boostFillAfterUpgrade_->setFill(fill); }

void UpgradeUIPanelBase::setUpgradeCost(const mpz_class& cost) { set(costLabel, BigIntHelper::toDisplayString(cost)); }

void UpgradeUIPanelBase::setLevelInc(std::int32_t levelInc) {
    // Set on the buy button's own map, not on the panel like the other texts, so a view finds it
    // below "upgradeBtn".
    upgradeBtn_->setProperty(levelIncLabel, std::to_string(levelInc));
}

void UpgradeUIPanelBase::setUpgradeBtnInteractable(bool interactable) { upgradeBtn_->setInteractable(interactable); }

LevelIncCost UpgradeUIPanelBase::getLevelIncCost(UpgradeType type) const { return pricing().get(type, money()); }

void UpgradeUIPanelBase::onUpgradeTypeSelected(UpgradeType type) {
    selectedUpgradeType_ = type;
    const LevelIncCost buy = getLevelIncCost(type);
    setLevelInc(buy.levelInc);
    setUpgradeCost(buy.cost);
    // Both tests are needed: an offer of 0 levels at cost 0 would pass the balance test alone.
    setUpgradeBtnInteractable(buy.levelInc > 0 && money() >= buy.cost);
    _onUpgradeTypeSelected(buy.levelInc);
}

void UpgradeUIPanelBase::onUpgradeBtnClicked(UpgradeType type) {
    const LevelIncCost buy = getLevelIncCost(type);
    // Nothing to buy is no purchase either, even when it costs nothing.
    if (buy.levelInc <= 0 || money() < buy.cost) return;
    auto& profile = UserProfileController::instance();
    // buy is a local copy, so repricing set off by this balance change cannot alter how many
    // levels are granted below.
    profile.reduceMoney(profile.getActiveSoftCurrencyType(), buy.cost);
    upgrade(buy.levelInc);
    // The level and the balance have both moved, so the same selection needs a new price, button
    // state and preview.
    onUpgradeTypeSelected(type);
}

void UpgradeUIPanelBase::onSoftCurrencyUpdated(const mpz_class& currentSoftMoney) {
    if (selectedUpgradeType_ == UpgradeType::UpgradeMax) {
        onUpgradeTypeSelected(UpgradeType::UpgradeMax);
        return;
    }
    const LevelIncCost buy = getLevelIncCost(selectedUpgradeType_);
    // The cost and level texts stay as they are here. At a cost of 50, a balance going from 40 to
    // 60 only turns the button on.
    setUpgradeBtnInteractable(buy.levelInc >= 1 && currentSoftMoney >= buy.cost);
}

void UpgradeUIPanelBase::ShowSelection(UpgradeType type) {
    if (!isKnown(type)) {
        Platform::Debug::logError("Upgrade Type Not Supported: " + LumEngine::toText(type));
        return;
    }
    multiplierButton(type)->selectElement();
}

void UpgradeUIPanelBase::playGainRewardAnim() {
    // Each call pays rewardGained_ in full and leaves the field set, so it must run once per
    // raise, after onLevelRaised has stored the sum.
    UserProfileController::instance().addMoney(CurrencyType::Hard, mpz_class(rewardGained_));
    auto& flyIns = CurrencyGainPool::instance();
    // Before the battle's pools are filled there is no fly-in to play; the reward still counts.
    if (flyIns.isAssetLoaded(CurrencyType::Hard, 0)) (void)flyIns.getControllerInstance(CurrencyType::Hard, 0);
}

void UpgradeUIPanelBase::showMilestoneStatus() {
    const std::int32_t level = pricing().level;
    const MilestoneTable table = milestones();
    // With no milestone left the label reads "MAX" and the reward 0, so no earlier object's values
    // stay on screen.
    if (const auto next = table.next(level)) {
        setNextBoostLevel(next->level);
        setReward(next->payout);
    } else {
        setMaxBoostLevel();
        setReward(0);
    }
    setCurrentBoostFill(table.fill(level));
}

void UpgradeUIPanelBase::previewMilestones(std::int32_t levelInc) {
    const std::int32_t level = pricing().level;
    const MilestoneTable table = milestones();
    setBoostFillAfterUpgrade(table.fillAfter(level, levelInc));
    // Shows the larger of what this purchase would pay and the next milestone's reward: 0 and 20
    // show 20, 50 and 20 show 50. With nothing to buy, the reward text is left as it was.
    if (levelInc > 0) setReward(std::max(table.getRewardIfUpgrade(level + levelInc, level), table.getNextReward(level)));
}

void UpgradeUIPanelBase::onLevelRaised(std::int32_t newLevel, std::int32_t oldLevel) {
    // An unchanged or lowered level pays nothing, and rewardGained_ then keeps the sum of the last
    // raise that passed this test.
    if (!enabled() || oldLevel >= newLevel) return;
    rewardGained_ = milestones().getRewardIfUpgrade(newLevel, oldLevel);
    if (rewardGained_ > 0) playGainRewardAnim();
}

}  // namespace Brask::Quarvel
