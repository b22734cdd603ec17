#include "game/screens/upgrade/ElevatorUpgradeUIPanel.h"

#include <algorithm>
#include <string>

#include "framework/foundation/ToText.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/upgrade/UpgradeRing.h"
#include "game/screens/upgrade/UpgradeStates.h"
#include "game/shell/data/rows/ElevatorLevelInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/numbers/FloatHelper.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using Level = AdjustedElevatorLevelInfo::Ptr;

[[nodiscard]] Level adjusted(std::int32_t level) {
    return AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(level, QuarvelController::mapID());
}

[[nodiscard]] std::int32_t levelCap() { return AdjustedElevatorLevelInfo::MapElevatorLevelCount(QuarvelController::mapID()); }

[[nodiscard]] std::int32_t currentLevel() {
    return UserProfileController::instance().getElevatorLevel(QuarvelController::mapID());
}

}  // namespace

const std::shared_ptr<ElevatorUpgradeUIPanel>& ElevatorUpgradeUIPanel::instance() {
    return PanelSingleton<ElevatorUpgradeUIPanel>::get();
}

void ElevatorUpgradeUIPanel::resetForTests() { PanelSingleton<ElevatorUpgradeUIPanel>::reset(); }

MilestoneTable ElevatorUpgradeUIPanel::levelMilestones() {
    return MilestoneTable::ofLevelRows(ElevatorLevelInfoManager::instance()->allValues());
}

std::optional<StationUpgradeUIPanel::ManagerShown> ElevatorUpgradeUIPanel::manager() const {
    const auto warehouse = WarehouseController::instance();
    if (!warehouse || !warehouse->isElevatorManagerExist() || !warehouse->elevatorManagerCtrl()) return std::nullopt;
    const auto row = warehouse->elevatorManagerCtrl()->info();
    if (!row) return std::nullopt;
    return ManagerShown{row->rarity, row->iconName, row->portraitPath};
}

std::shared_ptr<const void> ElevatorUpgradeUIPanel::multiplierCell() const {
    const auto warehouse = WarehouseController::instance();
    return warehouse ? warehouse->modifierSeq() : nullptr;
}

LumEngine::concurrent::RegistrationPtr ElevatorUpgradeUIPanel::followMultiplier() {
    return WarehouseController::instance()->modifierSeq()->onUpdated().register_(
        [this](std::int32_t, const WarehouseModifier& now, const WarehouseModifier& before) {
            if (enabled() && now.upgradeCostMultipler != before.upgradeCostMultipler)
                onUpgradeTypeSelected(selectedUpgradeType());
        });
}

LumEngine::concurrent::RegistrationPtr ElevatorUpgradeUIPanel::followLevels() {
    return LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::string, RecordPtr<ElevatorRecord>>(
        *UserProfileController::instance().elevatorRecordSet,
        [this](const std::string& mapID, const RecordPtr<ElevatorRecord>& now, const RecordPtr<ElevatorRecord>& before) {
            if (now && before && mapID == world()) onLevelRaised(now->level, before->level);
        });
}

UpgradeLevelCost ElevatorUpgradeUIPanel::pricing() const {
    const auto warehouse = WarehouseController::instance();
    return {currentLevel(), levelCap(), warehouse ? warehouse->upgradeCostMultipler() : 1.0F,
            [](std::int32_t k) { return adjusted(k)->softCurrencyCost; }};
}

void ElevatorUpgradeUIPanel::updateStatus() {
    const std::int32_t level = currentLevel();
    const std::int32_t cap = levelCap();
    setLevel(level, level >= cap);
    showMilestoneStatus();
    const Level a = adjusted(std::clamp(level, 1, cap));
    set(totalTransportLabel, BigIntHelper::toDisplayString(a->totalTransportation));
    set(loadLabel, BigIntHelper::toDisplayString(a->maxLoad));
    set(moveSpeedLabel, LumEngine::toText(a->movementSpeed()));
    set(loadingSpeedLabel, BigIntHelper::toDisplayString(a->loadingSpeed));
}

void ElevatorUpgradeUIPanel::_onUpgradeTypeSelected(std::int32_t levelInc) {
    previewMilestones(levelInc);
    if (levelInc <= 0) {
        for (const char* key : {totalTransportIncLabel, loadIncLabel, moveSpeedIncLabel, loadingSpeedIncLabel})
            set(key, std::string("0"));
        return;
    }
    const std::int32_t level = currentLevel();
    const Level a = adjusted(level);
    const Level b = adjusted(level + levelInc);
    set(totalTransportIncLabel, BigIntHelper::toDisplayString(b->totalTransportation - a->totalTransportation));
    set(loadIncLabel, BigIntHelper::toDisplayString(b->maxLoad - a->maxLoad));
    set(moveSpeedIncLabel, FloatHelper::toDisplayString(b->movementSpeed() - a->movementSpeed(), 2));
    set(loadingSpeedIncLabel, BigIntHelper::toDisplayString(b->loadingSpeed - a->loadingSpeed));
}

void ElevatorUpgradeUIPanel::upgrade(std::int32_t levelInc) {
    UserProfileController::instance().upgradeElevator(world(), levelInc);
    updateStatus();
}

void ElevatorUpgradeUIPanel::onCancelBtnClicked() {
    if (const auto state = ElevatorUpgradeState::instance()) state->PhysicalBackButton();
}

void ElevatorUpgradeUIPanel::onArrowLeftClicked() {
    if (const auto state = ElevatorUpgradeState::instance()) state->showBankUpgrade();
}

void ElevatorUpgradeUIPanel::onArrowRightClicked() {
    const auto state = ElevatorUpgradeState::instance();
    if (!state) return;
    if (const auto tower = UpgradeRing::firstTowerUpFrom(1)) {
        state->showTowerUpgrade(tower);
    } else {
        state->showBankUpgrade();
    }
}

}  // namespace Brask::Quarvel
