/*
 * Fills the floor screen's labels and monster model from the adjusted row and level tables, the
 * profile's floor level and the standing tower. Showing stores the floor controller, writes the
 * values and then makes the panel visible. The values are read at that moment, so a later change
 * of level or tower appears only after another updateFloorStatus. The cancel button does not hide
 * the panel itself but goes through the state's back action.
 */
#include "game/screens/floor/FloorUpgradeUIPanel.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "framework/foundation/ToText.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"
#include "game/mine/adjusted/AdjustedMonsterRowInfo.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerController.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/floor/FloorUpgradeState.h"
#include "game/shell/numbers/BigIntFloat.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/PanelSingleton.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

const std::shared_ptr<FloorUpgradeUIPanel>& FloorUpgradeUIPanel::instance() {
    return PanelSingleton<FloorUpgradeUIPanel>::get();
}

void FloorUpgradeUIPanel::resetForTests() { PanelSingleton<FloorUpgradeUIPanel>::reset(); }

void FloorUpgradeUIPanel::mount(const std::shared_ptr<FloorUpgradeUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, cancelBtn, std::string("cancel"));
    (void)attachSubMap(self, skel, std::string("skel"));
    // The panel owns the button and the button keeps the handler, so a shared pointer captured
    // here would form a cycle and the panel would never be freed.
    const std::weak_ptr<FloorUpgradeUIPanel> weak = self;
    cancelBtn->setLeftClick([weak] {
        if (const auto panel = weak.lock()) panel->onCancelBtnClicked();
    });
}

void FloorUpgradeUIPanel::showPanel(const std::shared_ptr<FloorController>& floorCtrl) {
    floorCtrl_ = floorCtrl;
    // Written before the base class shows the panel, so it does not open with the previous floor's
    // numbers.
    updateFloorStatus();
    UIPanelElement::showPanel();
}

void FloorUpgradeUIPanel::hidePanel() {
    UIPanelElement::hidePanel();
    // The floor controller is kept, so calling updateFloorStatus on a hidden panel would set the
    // model again.
    skel->clearModel();
}

void FloorUpgradeUIPanel::updateFloorStatus() {
    if (!floorCtrl_) return;
    const std::string world = QuarvelController::mapID();
    const std::int32_t row = floorCtrl_->floor();
    AdjustedMonsterRowInfo rowInfo(row);
    rowInfo.Initialize(world);
    skel->setModel("ui_monster_map" + world);
    set(monsterHPLabel, BigIntHelper::toDisplayString(rowInfo.monsterHealth));

    const std::int32_t level = UserProfileController::instance().getFloorLevel(world, row);
    const auto& levels = AdjustedMonsterLevelInfo::AllValues();
    // Row p holds level p + 1: a level the table does not hold has no row.
    if (level >= 1 && level <= static_cast<std::int32_t>(levels.size())) {
        // Level 1 reads index 0. With 50 rows, level 50 reads index 49 and level 51 takes the
        // error branch.
        const auto& levelRow = *levels[static_cast<std::size_t>(level - 1)];
        set(monsterDropLabel, (BigIntFloat(levelRow.monsterReward()) * rowInfo.monsterRewardIncreaseMultiplier).toString());
        set(respawnTimeLabel, LumEngine::toText(levelRow.respawnTime()));
        set(monsterCountLabel, levelRow.monsters() * rowInfo.monsterIncreaseMultiplier);
    } else {
        Platform::Debug::logError(fmt::format(fmt::runtime("Floor {0} of world {1} is at level {2}, which has no level row"),
                                              row, world, level));
        set(monsterDropLabel, std::string("0"));
        set(respawnTimeLabel, std::string("0"));
        set(monsterCountLabel, std::int32_t{0});
    }

    // Both the controller and the tower it holds may be absent, so each is tested before the
    // multiplier is read.
    const auto& tower = floorCtrl_->towerCtrl();
    if (tower && tower->tower())
        set(rewardMultiplierLabel, tower->rewardMultiplier().toString());
    else
        set(rewardMultiplierLabel, std::int32_t{0});
}

void FloorUpgradeUIPanel::onCancelBtnClicked() {
    if (const auto state = FloorUpgradeState::instance()) state->PhysicalBackButton();
}

}  // namespace Brask::Quarvel
