/*
 * Holds the tutorial until the player can pay for a first tower upgrade. Entry reads the cost,
 * follows the balances and checks the present one; enough money runs the goal, which picks the
 * next step from the tower levels and the current screen. On any other screen a flag is set, and
 * later flow changes finish the move. Nothing is recorded as progress here.
 */
#include "game/services/tutorial/TutorialUpgradeIntervalState.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/observable/BulkChangeExtension.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/numbers/CurrencyType.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

namespace {

constexpr std::int32_t kSoft = static_cast<std::int32_t>(CurrencyType::Soft);

// The soft money of a rarity-1 tower's first upgrade: the second row of the
// rarity's levels.
std::optional<mpz_class> firstUpgradeCost() {
    std::shared_ptr<const TowerLevelInfo> levels;
    // Index 1 is the second row, so a list with fewer than two rows has no cost to give.
    if (!TowerLevelInfoManager::instance()->tryGetValue(1, levels) || !levels || levels->list.size() < 2) {
        Platform::Debug::logError(
            "The tutorial waits for good: the tower level table has no second level row for rarity 1");
        return std::nullopt;
    }
    return levels->list[1].softCurrencyCost;
}

// A first entry of 2 counts as upgraded; a first entry of 1 or an empty list does not.
bool anyTowerUpgraded() {
    const std::vector<std::int32_t> highest = InventoryController::instance().GetHighestLevelTowerList(1);
    return !highest.empty() && highest.front() > 1;
}

}  // namespace

void TutorialUpgradeIntervalState::_onEnter(const StateRef& prevState, const Param& param) {
    TutorialState::_onEnter(prevState, param);
    const std::optional<mpz_class> cost = firstUpgradeCost();
    // Without a cost no balance is followed, so the goal is not reached from here.
    if (!cost) return;
    const auto& currencies = *UserProfileController::instance().currencyMap;
    // Followed from the start: while waiting for a screen, every new balance
    // at the cost runs the goal again.
    reg = LumEngine::observable::BulkChangeExtension::registerNewValue<std::int32_t, mpz_class>(
        currencies, [this, cost = *cost](std::int32_t type, const mpz_class& balance, const mpz_class&) {
            // Other currencies are ignored. A balance equal to the cost is enough: with a cost of
            // 100, 100 passes and 99 does not.
            if (type == kSoft && balance >= cost) onReachGoal();
        });
    // Covers money already there on entry, which brings no change to react to. It comes after the
    // registration because the goal may leave this step, and _onExit can only drop a registration
    // already stored in reg.
    mpz_class soft;
    if (currencies.tryGetValue(kSoft, soft) && soft >= *cost) onReachGoal();
}

// An upgraded tower skips both upgrade steps, whatever the screen.
void TutorialUpgradeIntervalState::onReachGoal() {
    if (anyTowerUpgraded()) {
        goToTutorialState(TutorialStateID::CleanUp);
        return;
    }
    const TzState screen = DevStateMachine::instance().currentState();
    if (screen == TzState::Quarvel_Battle) {
        goToTutorialState(TutorialStateID::Tutorial7A_GoToUpgradePanel);
    } else if (screen == TzState::Quarvel_TowerUpgrade) {
        goToTutorialState(TutorialStateID::Tutorial7B_UpgradeTower);
    } else {
        ready_ = true;
    }
}

void TutorialUpgradeIntervalState::onMainStateMachineChangedStateFromTo(TzState prev, TzState next) {
    if (!ready_) return;
    // With the flag set, going from the tower inventory to the mine enters step 15, while coming
    // back from the upgrade screen does not.
    if (next == TzState::Quarvel_Battle && prev != TzState::Quarvel_TowerUpgrade) {
        goToTutorialState(TutorialStateID::Tutorial7A_GoToUpgradePanel);
    } else if (next == TzState::Quarvel_TowerUpgrade) {
        goToTutorialState(TutorialStateID::Tutorial7B_UpgradeTower);
    }
}

// Clears the flag so that a later entry does not move on before the money is there, and ends the
// registration, whose callback captures this step.
void TutorialUpgradeIntervalState::_onExit(const StateRef& nextState) {
    ready_ = false;
    if (reg) {
        reg->unregister();
        reg.reset();
    }
    TutorialState::_onExit(nextState);
}

}  // namespace Brask::Quarvel
