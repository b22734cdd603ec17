#include "game/screens/upgrade/StationUpgradeUIPanel.h"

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
        icon_->setLeftClick(
            [portrait = shown->portraitPath] { PortraitPopupUIPanel::instance()->ShowPortrait(portrait); });
    } else {
        icon_->setCurrentState(ActiveInactiveState::inactive);
        rarity()->setEnabled(false);
        // Not the last manager's portrait: there is none to show.
        icon_->setLeftClick([] {});
    }
    if (const auto cell = multiplierCell(); cell && cell != followedCell_.lock()) {
        followedCell_ = cell;
        onUpgradeCostMultiplerUpdatedReg_ = followMultiplier();
    }
    updateStatus();
    UpgradeUIPanelBase::showPanel();
}

}  // namespace Brask::Quarvel
