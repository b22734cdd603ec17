#include "game/screens/upgrade/BankUpgradeUIPanel.h"

#include <algorithm>
#include <string>

#include "framework/foundation/ToText.h"
#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/managers/ManagerController.h"
#include "game/profile/UserProfileController.h"
#include "game/screens/upgrade/UpgradeRing.h"
#include "game/screens/upgrade/UpgradeStates.h"
#include "game/shell/data/rows/BankLevelInfo.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/numbers/FloatHelper.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using Level = AdjustedBankLevelInfo::Ptr;

[[nodiscard]] Level adjusted(std::int32_t level) {
    return AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(level, QuarvelController::mapID());
}

[[nodiscard]] std::int32_t levelCap() { return AdjustedBankLevelInfo::MapBankLevelCount(QuarvelController::mapID()); }

[[nodiscard]] std::int32_t currentLevel() {
    return UserProfileController::instance().getBankLevel(QuarvelController::mapID());
}

}  // namespace

const std::shared_ptr<BankUpgradeUIPanel>& BankUpgradeUIPanel::instance() {
    return PanelSingleton<BankUpgradeUIPanel>::get();
}

void BankUpgradeUIPanel::resetForTests() { PanelSingleton<BankUpgradeUIPanel>::reset(); }

MilestoneTable BankUpgradeUIPanel::levelMilestones() {
    return MilestoneTable::ofLevelRows(BankLevelInfoManager::instance()->allValues());
}

std::optional<StationUpgradeUIPanel::ManagerShown> BankUpgradeUIPanel::manager() const {
    const auto bank = BankController::instance();
    if (!bank || !bank->isBankManagerExist() || !bank->bankManagerCtrl()) return std::nullopt;
    const auto row = bank->bankManagerCtrl()->info();
    if (!row) return std::nullopt;
    return ManagerShown{row->rarity, row->iconName, row->portraitPath};
}

std::shared_ptr<const void> BankUpgradeUIPanel::multiplierCell() const {
    const auto bank = BankController::instance();
    return bank ? bank->modifierSeq() : nullptr;
}

LumEngine::concurrent::RegistrationPtr BankUpgradeUIPanel::followMultiplier() {
    return BankController::instance()->modifierSeq()->onUpdated().register_(
        [this](std::int32_t, const BankModifier& now, const BankModifier& before) {
            if (enabled() && now.upgradeCostMultipler != before.upgradeCostMultipler)
                onUpgradeTypeSelected(selectedUpgradeType());
        });
}

LumEngine::concurrent::RegistrationPtr BankUpgradeUIPanel::followLevels() {
    return LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::string, RecordPtr<BankRecord>>(
        *UserProfileController::instance().bankRecordSet,
        [this](const std::string& mapID, const RecordPtr<BankRecord>& now, const RecordPtr<BankRecord>& before) {
            if (now && before && mapID == world()) onLevelRaised(now->level, before->level);
        });
}

UpgradeLevelCost BankUpgradeUIPanel::pricing() const {
    const auto bank = BankController::instance();
    return {currentLevel(), levelCap(), bank ? bank->upgradeCostMultipler() : 1.0F,
            [](std::int32_t k) { return adjusted(k)->softCurrencyCost; }};
}

void BankUpgradeUIPanel::updateStatus() {
    const std::int32_t level = currentLevel();
    const std::int32_t cap = levelCap();
    setLevel(level, level >= cap);
    showMilestoneStatus();
    const Level a = adjusted(std::clamp(level, 1, cap));
    set(totalTransportLabel, BigIntHelper::toDisplayString(a->totalTransportation));
    set(transporterLabel, std::to_string(a->transporter()));
    set(loadPerTransporterLabel, BigIntHelper::toDisplayString(a->loadPerTransporter));
    set(loadingSpeedLabel, BigIntHelper::toDisplayString(a->loadingSpeed));
    set(walkingSpeedLabel, LumEngine::toText(a->walkingSpeed()));
}

void BankUpgradeUIPanel::_onUpgradeTypeSelected(std::int32_t levelInc) {
    previewMilestones(levelInc);
    if (levelInc <= 0) {
        for (const char* key : {totalTransportIncLabel, transporterIncLabel, loadPerTransporterIncLabel,
                                loadingSpeedIncLabel, walkingSpeedIncLabel})
            set(key, std::string("0"));
        return;
    }
    const std::int32_t level = currentLevel();
    const Level a = adjusted(level);
    const Level b = adjusted(level + levelInc);
    set(totalTransportIncLabel, BigIntHelper::toDisplayString(b->totalTransportation - a->totalTransportation));
    set(transporterIncLabel, std::to_string(b->transporter() - a->transporter()));
    set(loadPerTransporterIncLabel, BigIntHelper::toDisplayString(b->loadPerTransporter - a->loadPerTransporter));
    set(loadingSpeedIncLabel, BigIntHelper::toDisplayString(b->loadingSpeed - a->loadingSpeed));
    set(walkingSpeedIncLabel, FloatHelper::toDisplayString(b->walkingSpeed() - a->walkingSpeed(), 6));
}

void BankUpgradeUIPanel::upgrade(std::int32_t levelInc) {
    UserProfileController::instance().upgradeBank(world(), levelInc);
    updateStatus();
}

void BankUpgradeUIPanel::onCancelBtnClicked() {
    if (const auto state = BankUpgradeState::instance()) state->PhysicalBackButton();
}

void BankUpgradeUIPanel::onArrowLeftClicked() {
    const auto state = BankUpgradeState::instance();
    if (!state) return;
    if (const auto tower = UpgradeRing::firstTowerDownFrom(UpgradeRing::floorCount())) {
        state->showTowerUpgrade(tower);
    } else {
        state->showElevatorUpgrade();
    }
}

void BankUpgradeUIPanel::onArrowRightClicked() {
    if (const auto state = BankUpgradeState::instance()) state->showElevatorUpgrade();
}

}  // namespace Brask::Quarvel
