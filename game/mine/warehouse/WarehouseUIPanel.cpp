#include "game/mine/warehouse/WarehouseUIPanel.h"

#include <string>

#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/PanelParts.h"
#include "game/mine/StationLevelText.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {
namespace {

std::int32_t elevatorLevelCount() {
    return static_cast<std::int32_t>(ElevatorLevelInfoManager::instance()->allValues().size());
}

}  // namespace

std::shared_ptr<WarehouseUIPanel> WarehouseUIPanel::create(WarehouseController& warehouse) {
    auto panel = std::make_shared<WarehouseUIPanel>(Token{}, warehouse);
    panel->detach_ = attachParts(panel, {{panel->teleportAnim, "ani_teleporter"},
                                         {panel->warehouseSpriteState, "elevator"},
                                         {panel->teleporterSpriteState, "teleporter"},
                                         {panel->warehouseUpgradeBtn, "btn_lv_elevator"}});
    return panel;
}

WarehouseUIPanel::WarehouseUIPanel(Token, WarehouseController& warehouse) : warehouse_(warehouse) {
    onCurrentMoneyStoredUpdatedReg_ = warehouse.currentMoneyStoredSeq()->onUpdated().register_(
        [this](std::int32_t, const mpz_class&, const mpz_class&) { showMoney(); });
    onWarehouseUpgradedReg_ = LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::string,
                                                                                           RecordPtr<ElevatorRecord>>(
        *UserProfileController::instance().elevatorRecordSet,
        [this](const std::string& mapID, const RecordPtr<ElevatorRecord>& now, const RecordPtr<ElevatorRecord>& before) {
            if (mapID != QuarvelController::mapID() || !now || (before && before->level == now->level)) return;
            if (DevStateMachine::instance().currentState() == TzState::Quarvel_ResetUser) return;
            updateWarehouseUpgradeBtn();
            updateSprites();
        });
}

WarehouseUIPanel::~WarehouseUIPanel() {
    if (detach_) detach_();
}

void WarehouseUIPanel::initialize() {
    showMoney();
    setOffloadMoneyAnimEnabled(false);
    updateWarehouseUpgradeBtn();
    updateSprites();
}

void WarehouseUIPanel::showMoney() { setProperty("money", BigIntHelper::toDisplayString(warehouse_.currentMoneyStored())); }

void WarehouseUIPanel::setOffloadMoneyAnimEnabled(bool enabled) {
    teleporting_ = enabled;
    teleportAnim->setParameter("enable", enabled);
}

void WarehouseUIPanel::updateWarehouseUpgradeBtn() {
    const std::int32_t level = UserProfileController::instance().getElevatorLevel(QuarvelController::mapID());
    const std::int32_t count = elevatorLevelCount();
    warehouseUpgradeBtn->setProperty("level", stationLevelText(level, count));
    if (level >= count) warehouseUpgradeBtn->setProperty("arrow", false);
}

void WarehouseUIPanel::updateSprites() {
    const std::int32_t tier =
        warehouseSpriteTier(UserProfileController::instance().getElevatorLevel(QuarvelController::mapID()),
                            elevatorLevelCount());
    warehouseSpriteState->setCurrentState(static_cast<WarehouseSprite>(tier));
    teleporterSpriteState->setCurrentState(static_cast<TeleporterSprite>(tier));
}

}  // namespace Brask::Quarvel
