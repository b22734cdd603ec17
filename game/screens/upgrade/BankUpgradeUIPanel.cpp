/*
 * Supplies the shared station upgrade screen with the bank's data: level, cap, costs, status
 * lines, manager and the sources to follow for changes. Levels are read from and raised in the
 * user profile, figures come from the adjusted level table, and the cost multiplier and manager
 * come from the running BankController. Most of these getters look their source up anew at each
 * call, so the panel keeps no copy of the bank's state. The arrows lead to the neighbouring
 * upgrade screens through BankUpgradeState.
 */
#include "game/screens/upgrade/BankUpgradeUIPanel.h"

#include <string>

#include "framework/foundation/ToText.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/root/QuarvelController.h"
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

// The map is looked up at each call and not stored, which lets the static status lines below serve
// whichever world is current.
[[nodiscard]] AdjustedBankLevelInfo::Ptr adjusted(std::int32_t level) {
    return AdjustedBankLevelInfo::GetAdjustedBankLevelInfo(level, QuarvelController::mapID());
}

}  // namespace

const std::shared_ptr<BankUpgradeUIPanel>& BankUpgradeUIPanel::instance() {
    return PanelSingleton<BankUpgradeUIPanel>::get();
}

void BankUpgradeUIPanel::resetForTests() { PanelSingleton<BankUpgradeUIPanel>::reset(); }

MilestoneTable BankUpgradeUIPanel::levelMilestones() {
    return MilestoneTable::ofLevelRows(BankLevelInfoManager::instance()->allValues());
}

std::int32_t BankUpgradeUIPanel::currentLevel() const { return UserProfileController::instance().getBankLevel(world()); }

std::int32_t BankUpgradeUIPanel::levelCap() const { return AdjustedBankLevelInfo::MapBankLevelCount(world()); }

float BankUpgradeUIPanel::costMultiplier() const {
    const auto bank = BankController::instance();
    // Without a running bank the factor is 1, which leaves a cost unchanged.
    return bank ? bank->upgradeCostMultipler() : 1.0F;
}

// The table's cost for that level; costMultiplier is handed over separately and is not included
// here.
mpz_class BankUpgradeUIPanel::levelCost(std::int32_t k) const { return adjusted(k)->softCurrencyCost; }

const std::vector<StationUpgradeUIPanel::StatusLine>& BankUpgradeUIPanel::statusLines() const {
    using Level = AdjustedBankLevelInfo;
    // Built once, at the first call, and shared from then on. That works because the functions in
    // it capture nothing from the panel and take the level as an argument.
    static const std::vector<StatusLine> lines{
        moneyLine(totalTransportLabel, totalTransportIncLabel, adjusted,
                  [](const Level& a) { return a.totalTransportation; }),
        {transporterLabel, transporterIncLabel,
         [](std::int32_t level) { return std::to_string(adjusted(level)->transporter()); },
         [](std::int32_t from, std::int32_t to) {
             // The gain is the difference between two levels: 3 transporters at from and 5 at to
             // give "2".
             return std::to_string(adjusted(to)->transporter() - adjusted(from)->transporter());
         }},
        moneyLine(loadPerTransporterLabel, loadPerTransporterIncLabel, adjusted,
                  [](const Level& a) { return a.loadPerTransporter; }),
        moneyLine(loadingSpeedLabel, loadingSpeedIncLabel, adjusted, [](const Level& a) { return a.loadingSpeed; }),
        {walkingSpeedLabel, walkingSpeedIncLabel,
         [](std::int32_t level) { return LumEngine::toText(adjusted(level)->walkingSpeed()); },
         [](std::int32_t from, std::int32_t to) {
             return FloatHelper::toDisplayString(adjusted(to)->walkingSpeed() - adjusted(from)->walkingSpeed(), 6);
         }},
    };
    return lines;
}

void BankUpgradeUIPanel::raiseLevel(std::int32_t levelInc) {
    UserProfileController::instance().upgradeBank(world(), levelInc);
}

std::optional<StationUpgradeUIPanel::ManagerShown> BankUpgradeUIPanel::manager() const {
    const auto bank = BankController::instance();
    // The null test must come first, since the second test calls into the bank.
    if (!bank || !bank->isBankManagerExist()) return std::nullopt;
    return shownManager(bank->bankManagerCtrl().get());
}

std::shared_ptr<const void> BankUpgradeUIPanel::multiplierCell() const {
    const auto bank = BankController::instance();
    // Typed as const void, so a caller can hold or compare the cell but cannot read a value
    // through it. Null means there is no bank.
    return bank ? bank->modifierSeq() : nullptr;
}

LumEngine::concurrent::RegistrationPtr BankUpgradeUIPanel::followMultiplier() {
    // Precondition: a BankController instance exists, as it is dereferenced here. multiplierCell
    // returns null when there is none.
    return followMultiplierOf(*BankController::instance()->modifierSeq());
}

LumEngine::concurrent::RegistrationPtr BankUpgradeUIPanel::followLevels() {
    return followLevelsOf(*UserProfileController::instance().bankRecordSet);
}

void BankUpgradeUIPanel::onCancelBtnClicked() {
    if (const auto state = BankUpgradeState::instance()) state->PhysicalBackButton();
}

void BankUpgradeUIPanel::onArrowLeftClicked() {
    const auto state = BankUpgradeState::instance();
    if (!state) return;
    // Searches downwards from the highest floor, so the left arrow opens the topmost tower the
    // search finds, and the elevator when it finds none.
    if (const auto tower = UpgradeRing::firstTowerDownFrom(UpgradeRing::floorCount())) {
        state->showTowerUpgrade(tower);
    } else {
        state->showElevatorUpgrade();
    }
}

void BankUpgradeUIPanel::onArrowRightClicked() {
    // The opposite way round the ring: the elevator's left arrow leads back here.
    if (const auto state = BankUpgradeState::instance()) state->showElevatorUpgrade();
}

}  // namespace Brask::Quarvel
