#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <gmpxx.h>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/screens/upgrade/MilestoneTable.h"
#include "game/screens/upgrade/UpgradeLevelCost.h"
#include "game/screens/upgrade/UpgradeType.h"
#include "game/shell/popup/ResultPanel.h"

namespace Brask::Quarvel {

// What the tower, elevator and bank upgrade screens share: the four
// multiplier buttons, one selection for every object shown; the buy button
// priced by the one rule over the current world's active soft currency,
// re-checked at the click; the level, cost and milestone texts; a milestone
// paid only while the panel is shown; cancel and the two arrows of the ring
// of upgrade screens. A subclass plugs in the shown object's values. The
// models live as long as the program. Main thread only.
class UpgradeUIPanelBase : public LumHost::UI::UIPanelElement {
public:
    static constexpr const char* levelLabel = "level";
    static constexpr const char* rewardLabel = "reward";
    static constexpr const char* nextBoostLevelLabel = "nextBoostLevel";
    static constexpr const char* costLabel = "cost";
    static constexpr const char* levelIncLabel = "levelInc";

    ~UpgradeUIPanelBase() override = default;

    // Shows the panel with the current selection, priced afresh.
    void showPanel() override;

    // "level": "MAX" when maxLevel, else the level.
    void setLevel(std::int32_t level, bool maxLevel);
    void setNextBoostLevel(std::int32_t nextBoostLevel);
    // "nextBoostLevel" = "MAX": no milestone is left.
    void setMaxBoostLevel();
    void setReward(std::int32_t reward);
    void setCurrentBoostFill(float fill);
    void setBoostFillAfterUpgrade(float fill);
    // "cost" in money text.
    void setUpgradeCost(const mpz_class& cost);
    void setLevelInc(std::int32_t levelInc);
    void setUpgradeBtnInteractable(bool interactable);

    // Selects type: prices it, sets the buy button and the subclass's preview.
    void onUpgradeTypeSelected(UpgradeType type);
    // Buys what type buys now, when the balance pays for it; else nothing.
    void onUpgradeBtnClicked(UpgradeType type);
    // The active soft currency changed while shown: Max is priced again,
    // another selection only re-checks the buy button.
    void onSoftCurrencyUpdated(const mpz_class& currentSoftMoney);
    // Marks type's multiplier button selected; a type outside the four logs
    // "Upgrade Type Not Supported: " with its name and selects none.
    void ShowSelection(UpgradeType type);
    // Pays `rewardGained` hard currency with one hard-currency fly-in.
    void playGainRewardAnim();

    // The levels and cost type buys at the current balance.
    [[nodiscard]] LevelIncCost getLevelIncCost(UpgradeType type) const;

    [[nodiscard]] UpgradeType selectedUpgradeType() const noexcept { return selectedUpgradeType_; }
    [[nodiscard]] std::int32_t rewardGained() const noexcept { return rewardGained_; }

protected:
    UpgradeUIPanelBase() = default;

    // Builds and binds the sub-models and follows the currency map; the
    // subclass's mount calls it first.
    void mountBase(const std::shared_ptr<UpgradeUIPanelBase>& self);

    // The subclass's preview of buying levelInc levels (after fill_half and reward).
    virtual void _onUpgradeTypeSelected(std::int32_t levelInc) = 0;
    // Raises the shown object by levelInc levels and refreshes the status.
    virtual void upgrade(std::int32_t levelInc) = 0;
    // The shown object's level, cap, cost multiplier and level prices.
    [[nodiscard]] virtual UpgradeLevelCost pricing() const = 0;
    // The shown object's level table's milestones.
    [[nodiscard]] virtual MilestoneTable milestones() const = 0;
    virtual void onCancelBtnClicked() = 0;
    virtual void onArrowLeftClicked() = 0;
    virtual void onArrowRightClicked() = 0;

    // The milestone texts and bar for the shown object at its level.
    void showMilestoneStatus();
    // "fill_half" and, when levelInc > 0, "reward" for buying levelInc levels.
    void previewMilestones(std::int32_t levelInc);
    // The shown object rose from oldLevel to newLevel: pays the milestones
    // passed while the panel is shown.
    void onLevelRaised(std::int32_t newLevel, std::int32_t oldLevel);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<Rarity>>& rarity() const noexcept { return rarity_; }

private:
    [[nodiscard]] static mpz_class money();
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& multiplierButton(UpgradeType type) const;

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> currentBoostFill_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> boostFillAfterUpgrade_ = LumHost::UI::SpriteElement::create();
    // By UpgradeType: "multiply_1", "multiply_10", "multiply_100", "multiply_max".
    std::array<std::shared_ptr<LumHost::UI::ButtonElement>, 4> multipliers_;
    std::shared_ptr<LumHost::UI::ButtonElement> upgradeBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> arrowLeft_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> arrowRight_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<Rarity>> rarity_ = LumHost::UI::StateControl<Rarity>::create();
    LumEngine::concurrent::RegistrationPtr onSoftCurrencyUpdatedReg_;
    std::int32_t rewardGained_ = 0;
    UpgradeType selectedUpgradeType_ = UpgradeType::Upgrade1;
};

}  // namespace Brask::Quarvel
