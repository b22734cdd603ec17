#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/screens/upgrade/UpgradeUIPanelBase.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;
class TowerController;
struct TowerInfo;

// The tower upgrade screen ("tower_upgrade_panel"): one tower of a floor,
// its icon and rarity, level, damage, damage per second and reward
// multiplier with what the selected purchase adds, the next milestone.
// The arrows walk the floors' towers in the same screen.
class TowerUpgradeUIPanel final : public UpgradeUIPanelBase {
    struct Token {};
    friend class PanelSingleton<TowerUpgradeUIPanel>;

public:
    static constexpr const char* damageLabel = "damage";
    static constexpr const char* damageIncLabel = "damageInc";
    static constexpr const char* attackSpeedLabel = "attackSpeed";
    static constexpr const char* attackSpeedIncLabel = "attackSpeedInc";
    static constexpr const char* totalDamageLabel = "totalDamage";
    static constexpr const char* totalDamageIncLabel = "totalDamageInc";
    static constexpr const char* multiplierLabel = "multiplier";
    static constexpr const char* multiplierIncLabel = "multiplierInc";

    explicit TowerUpgradeUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<TowerUpgradeUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the panel for towerCtrl, following its cost multiplier.
    void showPanel(const std::shared_ptr<TowerController>& towerCtrl);
    // Shows the panel again for the last tower shown; nothing before one was.
    void showPanel() override;
    // Hides the panel and stops following the tower's cost multiplier.
    void hidePanel() override;

    // The level, milestone and values of the shown tower at its level.
    void updateTowerStatus();
    // The milestones of a rarity's level rows.
    [[nodiscard]] static MilestoneTable rarityMilestones(std::int32_t rarity);

    [[nodiscard]] const std::shared_ptr<TowerController>& towerCtrl() const noexcept { return towerCtrl_; }

private:
    void mount(const std::shared_ptr<TowerUpgradeUIPanel>& self);

    void _onUpgradeTypeSelected(std::int32_t levelInc) override;
    void upgrade(std::int32_t levelInc) override;
    [[nodiscard]] UpgradeLevelCost pricing() const override;
    [[nodiscard]] MilestoneTable milestones() const override;
    void onCancelBtnClicked() override;
    void onArrowLeftClicked() override;
    void onArrowRightClicked() override;

    void onTowerUpgraded(const TowerItemPtr& newTowerItem, const TowerItemPtr& oldTowerItem);
    [[nodiscard]] const TowerInfo& info() const;
    [[nodiscard]] std::int32_t row() const;

    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> button_ = LumHost::UI::ButtonElement::create();
    LumEngine::concurrent::RegistrationPtr onTowerUpgradedReg_;
    LumEngine::concurrent::RegistrationPtr onUpgradeCostMultiplerUpdatedReg_;
    std::shared_ptr<TowerController> towerCtrl_;
};

}  // namespace Brask::Quarvel
