/*
 * Supplies the shared station upgrade screen with the elevator's data. Levels are read from and
 * raised in the user profile and figures come from the adjusted elevator table, while the cost
 * multiplier and the manager come from WarehouseController, which answers for the elevator here.
 * Sources are looked up at the call, so a change of world needs no rebuilding of the panel. The
 * arrows lead to the bank on one side and the towers on the other through ElevatorUpgradeState.
 */
#include "game/screens/upgrade/ElevatorUpgradeUIPanel.h"

#include <string>

#include "framework/foundation/ToText.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/managers/ManagerController.h"
#include "game/mine/root/QuarvelController.h"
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

// Returns the level's figures for the map that is current at the moment of the call.
[[nodiscard]] AdjustedElevatorLevelInfo::Ptr adjusted(std::int32_t level) {
    return AdjustedElevatorLevelInfo::GetAdjustedElevatorLevelInfo(level, QuarvelController::mapID());
}

}  // namespace

const std::shared_ptr<ElevatorUpgradeUIPanel>& ElevatorUpgradeUIPanel::instance() {
    return PanelSingleton<ElevatorUpgradeUIPanel>::get();
}

void ElevatorUpgradeUIPanel::resetForTests() { PanelSingleton<ElevatorUpgradeUIPanel>::reset(); }

MilestoneTable ElevatorUpgradeUIPanel::levelMilestones() {
    return MilestoneTable::ofLevelRows(ElevatorLevelInfoManager::instance()->allValues());
}

std::int32_t ElevatorUpgradeUIPanel::currentLevel() const {
    return UserProfileController::instance().getElevatorLevel(world());
}

std::int32_t ElevatorUpgradeUIPanel::levelCap() const { return AdjustedElevatorLevelInfo::MapElevatorLevelCount(world()); }

float ElevatorUpgradeUIPanel::costMultiplier() const {
    const auto warehouse = WarehouseController::instance();
    // With no warehouse running, costs are multiplied by 1 and so stay as the table has them.
    return warehouse ? warehouse->upgradeCostMultipler() : 1.0F;
}

mpz_class ElevatorUpgradeUIPanel::levelCost(std::int32_t k) const { return adjusted(k)->softCurrencyCost; }

const std::vector<StationUpgradeUIPanel::StatusLine>& ElevatorUpgradeUIPanel::statusLines() const {
    using Level = AdjustedElevatorLevelInfo;
    // One list for the whole program, made at the first call. Its functions capture nothing and
    // fetch the figures by level, so it does not go stale when the level or the world changes.
    static const std::vector<StatusLine> lines{
        moneyLine(totalTransportLabel, totalTransportIncLabel, adjusted,
                  [](const Level& a) { return a.totalTransportation; }),
        moneyLine(loadLabel, loadIncLabel, adjusted, [](const Level& a) { return a.maxLoad; }),
        {moveSpeedLabel, moveSpeedIncLabel,
         [](std::int32_t level) { return LumEngine::toText(adjusted(level)->movementSpeed()); },
         [](std::int32_t from, std::int32_t to) {
             // Shows the gain and not the new speed: 1.5 at from and 2.25 at to leave a difference
             // of 0.75 to be formatted.
             return FloatHelper::toDisplayString(adjusted(to)->movementSpeed() - adjusted(from)->movementSpeed(), 2);
         }},
        moneyLine(loadingSpeedLabel, loadingSpeedIncLabel, adjusted, [](const Level& a) { return a.loadingSpeed; }),
    };
    return lines;
}

void ElevatorUpgradeUIPanel::raiseLevel(std::int32_t levelInc) {
    // Raises the stored level by levelInc steps in one call. No price is taken in this method.
    UserProfileController::instance().upgradeElevator(world(), levelInc);
}

std::optional<StationUpgradeUIPanel::ManagerShown> ElevatorUpgradeUIPanel::manager() const {
    const auto warehouse = WarehouseController::instance();
    // No warehouse and no elevator manager give the same answer, an empty optional, and the order
    // of the tests keeps the second from running on null.
    if (!warehouse || !warehouse->isElevatorManagerExist()) return std::nullopt;
    return shownManager(warehouse->elevatorManagerCtrl().get());
}

std::shared_ptr<const void> ElevatorUpgradeUIPanel::multiplierCell() const {
    const auto warehouse = WarehouseController::instance();
    // Hands out the multiplier's cell without its type, fit for holding or comparing; null stands
    // for no warehouse.
    return warehouse ? warehouse->modifierSeq() : nullptr;
}

LumEngine::concurrent::RegistrationPtr ElevatorUpgradeUIPanel::followMultiplier() {
    // Precondition: a WarehouseController instance exists, because its modifier sequence is
    // dereferenced at once.
    return followMultiplierOf(*WarehouseController::instance()->modifierSeq());
}

LumEngine::concurrent::RegistrationPtr ElevatorUpgradeUIPanel::followLevels() {
    return followLevelsOf(*UserProfileController::instance().elevatorRecordSet);
}

void ElevatorUpgradeUIPanel::onCancelBtnClicked() {
    // The click has no effect while there is no ElevatorUpgradeState.
    if (const auto state = ElevatorUpgradeState::instance()) state->PhysicalBackButton();
}

void ElevatorUpgradeUIPanel::onArrowLeftClicked() {
    if (const auto state = ElevatorUpgradeState::instance()) state->showBankUpgrade();
}

void ElevatorUpgradeUIPanel::onArrowRightClicked() {
    const auto state = ElevatorUpgradeState::instance();
    if (!state) return;
    // Searches upwards from floor 1, so the right arrow opens the lowest tower the search finds.
    // With no tower found both arrows lead to the bank, whose own arrows then both lead back to
    // the elevator.
    if (const auto tower = UpgradeRing::firstTowerUpFrom(1)) {
        state->showTowerUpgrade(tower);
    } else {
        state->showBankUpgrade();
    }
}

}  // namespace Brask::Quarvel
