/*
 * Runs the screen that stations share, over hooks a subclass fills in. mountStation attaches the
 * parts and starts following the levels; each showPanel then refreshes the manager and the status
 * before the base shows the panel. A purchase goes through raiseLevel and then back to the texts.
 */
#include "game/screens/upgrade/StationUpgradeUIPanel.h"

#include <algorithm>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/root/QuarvelController.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"

namespace Brask::Quarvel {

std::string StationUpgradeUIPanel::world() { return QuarvelController::mapID(); }

void StationUpgradeUIPanel::mountStation(const std::shared_ptr<StationUpgradeUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    mountBase(self);
    (void)attachSubMap(self, icon_, std::string("icon"));
    (void)attachSubMap(icon_, image_, std::string());
    onLevelUpgradedReg_ = followLevels();
}

void StationUpgradeUIPanel::showPanel() {
    if (const auto shown = manager()) {
        icon_->setCurrentState(ActiveInactiveState::active);
        rarity()->setEnabled(true);
        rarity()->setCurrentState(static_cast<Rarity>(shown->rarity));
        image_->setSpriteName(shown->iconName);
        // The path is copied into the handler because shown ends with this block, while the click
        // comes later.
        icon_->setLeftClick(
            [portrait = shown->portraitPath] { PortraitPopupUIPanel::instance()->ShowPortrait(portrait); });
    } else {
        icon_->setCurrentState(ActiveInactiveState::inactive);
        rarity()->setEnabled(false);
        // Not the last manager's portrait: there is none to show.
        icon_->setLeftClick([] {});
    }
    // The weak pointer avoids subscribing twice to one cell and doesn't keep an old one alive.
    // Once that cell is gone, lock gives null, so a new cell counts as different.
    if (const auto cell = multiplierCell(); cell && cell != followedCell_.lock()) {
        followedCell_ = cell;
        onUpgradeCostMultiplerUpdatedReg_ = followMultiplier();
    }
    updateStatus();
    UpgradeUIPanelBase::showPanel();
}

UpgradeLevelCost StationUpgradeUIPanel::pricing() const {
    // The price function holds this panel, so the result must not outlive it.
    return {currentLevel(), levelCap(), costMultiplier(), [this](std::int32_t k) { return levelCost(k); }};
}

void StationUpgradeUIPanel::updateStatus() {
    const std::int32_t level = currentLevel();
    const std::int32_t cap = levelCap();
    setLevel(level, level >= cap);
    showMilestoneStatus();
    // A level outside the rows shows the nearest row's values.
    const std::int32_t row = std::clamp(level, 1, std::max(cap, 1));
    for (const StatusLine& line : statusLines()) set(line.key, line.value(row));
}

void StationUpgradeUIPanel::_onUpgradeTypeSelected(std::int32_t levelInc) {
    previewMilestones(levelInc);
    const std::int32_t level = currentLevel();
    for (const StatusLine& line : statusLines())
        set(line.incKey, levelInc > 0 ? line.increment(level, level + levelInc) : std::string("0"));
}

void StationUpgradeUIPanel::upgrade(std::int32_t levelInc) {
    raiseLevel(levelInc);
    updateStatus();
}

}  // namespace Brask::Quarvel
