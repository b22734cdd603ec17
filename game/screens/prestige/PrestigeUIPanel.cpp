/*
 * Sells the next prestige level for Soft currency and keeps the button in step with the balance.
 * UpdateLevelUpCost() sets the price that the other methods read; showPanel() does not call it, so
 * it has to run before the first showing. Balance changes reach UpdatePrestigeButton() through the
 * subscription made in mount(), and a click goes through OnPrestigeButtonClicked() to prestige().
 * That one raises the level, takes the money, resets the towers, sets the next price and opens the
 * congratulation, whose closing leads back to the map.
 */
#include "game/screens/prestige/PrestigeUIPanel.h"

#include <string>

#include <fmt/format.h>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/prestige/PrestigeCongratsPopUpUIPanel.h"
#include "game/screens/prestige/PrestigeState.h"
#include "game/shell/data/rows/WorldPrestigeInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

namespace {

UserProfileController& profile() { return UserProfileController::instance(); }

std::int32_t rewardMultiplier(std::int32_t level) {
    return requiredRow<PrestigeInfoManager>(level)->prestigeRewardMultiplier;
}

std::string multiplierText(std::int32_t level) { return fmt::format("{}x", rewardMultiplier(level)); }

}  // namespace

const std::shared_ptr<PrestigeUIPanel>& PrestigeUIPanel::instance() { return PanelSingleton<PrestigeUIPanel>::get(); }

void PrestigeUIPanel::resetForTests() { PanelSingleton<PrestigeUIPanel>::reset(); }

void PrestigeUIPanel::mount(const std::shared_ptr<PrestigeUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, cancelButton, std::string("cancelButton"));
    (void)attachSubMap(self, PrestigeButton, std::string("PrestigeButton"));
    // Grey and dead until a price and a balance have been compared.
    PrestigeButton->setCurrentState(ButtonState::grey);
    PrestigeButton->setInteractable(false);
    cancelButton->setLeftClick([] {
        if (const auto state = PrestigeState::instance()) state->PhysicalBackButton();
    });
    // The model lives as long as the program: its callbacks and subscription may hold it by reference.
    PrestigeButton->setLeftClick([this] { OnPrestigeButtonClicked(); });
    // The map is keyed by the currency's integer value, hence the cast back to CurrencyType.
    onCurrencyReg = LumEngine::observable::BulkChangeExtension::registerNewValue<std::int32_t, mpz_class>(
        *profile().currencyMap, [this](std::int32_t type, const mpz_class& balance, const mpz_class&) {
            UpdatePrestigeButton(static_cast<CurrencyType>(type), balance);
        });
}

void PrestigeUIPanel::UpdateLevelUpCost() {
    if (!profile().PrestigeLevelNotMax()) return;
    // A row holds the price of reaching its level: at level 3 the cost is read from row 4.
    levelUpCost_ = requiredRow<PrestigeInfoManager>(profile().GetPrestigeLevel() + 1)->softCurrencyCost;
}

void PrestigeUIPanel::showPanel() {
    // Cleared before the button is updated below; otherwise an affordable price would raise the
    // dot for the screen the player is just opening.
    shouldUpdateNotifier_ = false;
    const std::int32_t level = profile().GetPrestigeLevel();
    set("level", level);
    set("currentMultiplier", multiplierText(level));
    if (profile().PrestigeLevelNotMax()) {
        set("nextMultiplier", multiplierText(level + 1));
        set("costText", BigIntHelper::toDisplayString(levelUpCost_));
        // The subscription reports changes, so the balance as it stands now is applied by hand.
        UpdatePrestigeButton(CurrencyType::Soft, profile().getCurrencyMoney(CurrencyType::Soft));
    } else {
        set("nextMultiplier", std::string("Max"));
        set("costText", std::string("Max"));
        showTopLevel();
    }
    UIPanelElement::showPanel();
}

void PrestigeUIPanel::showTopLevel() {
    PrestigeButton->setCurrentState(ButtonState::grey);
    PrestigeButton->setInteractable(false);
    // levelUpCost_ keeps the last price at the top level, so a later Soft change would light the
    // button again if the subscription stayed.
    onCurrencyReg.reset();
}

void PrestigeUIPanel::UpdatePrestigeButton(CurrencyType type, const mpz_class& amount) {
    // -1 marks a price not yet set; without this test a balance of 0 would count as enough.
    if (type != CurrencyType::Soft || levelUpCost_ == -1) return;
    const bool affordable = amount >= levelUpCost_;
    PrestigeButton->setCurrentState(affordable ? ButtonState::normal : ButtonState::grey);
    PrestigeButton->setInteractable(affordable);
    // With a price of 100, a balance going from 90 to 110 raises the dot and clears the flag, so a
    // further rise to 120 leaves the notifier alone.
    if (affordable && shouldUpdateNotifier_) {
        NotifyController::instance().ActivateNotifier(NotifyController::PRESTIGE);
        shouldUpdateNotifier_ = false;
    }
}

void PrestigeUIPanel::OnPrestigeButtonClicked() {
    // At the top level the profile would refuse the raise, and before the
    // first price the "cost" is only the unset mark: neither may take money.
    if (!profile().PrestigeLevelNotMax() || levelUpCost_ < 0) return;
    // The balance is read afresh from the profile instead of being inferred from the button's
    // state.
    if (profile().getCurrencyMoney(CurrencyType::Soft) < levelUpCost_) {
        ConfirmationPopupUIPanel::instance()
            ->inquire("Message_ErrorNotEnoughMoney", "GO", ConfirmationAvatar::NotEnough, false)
            .onSuccess([](const ConfirmationResponse& answer) {
                // Any answer other than Confirm leaves the player on the prestige screen.
                if (answer == ConfirmationResponse::Confirm) DevStateMachine::instance().goToState(TzState::Quarvel_Shop);
            });
        return;
    }
    prestige();
}

void PrestigeUIPanel::prestige() {
    auto& p = profile();
    // A copy, so the amount paid stays that of the level being bought even if levelUpCost_ is
    // updated while the profile changes.
    const mpz_class price = levelUpCost_;
    p.IncreaseWorldPrestigeLevel();
    p.reduceMoney(CurrencyType::Soft, price);
    // The cached level rows hold the old multipliers: emptied before the
    // towers' reset, so that the income recomputed for it uses the new ones.
    AdjustedTowerLevelInfo::ClearAllAdjustedTowerLevelInfo();
    InventoryController::instance().resetAllTowerLevel();
    if (const auto root = QuarvelController::instance()) root->RecalculateAllAdjustedMonsterInfo();
    // Has to follow the raise, since it asks about the new level. At the top UpdateLevelUpCost()
    // then returns early and the old price stays.
    if (!p.PrestigeLevelNotMax()) showTopLevel();
    UpdateLevelUpCost();
    // Set after the payment: were it set earlier, the balance change from reduceMoney() could
    // raise the dot against the old price.
    shouldUpdateNotifier_ = true;

    // The level is already raised here, so this is the new multiplier, passed as a bare number:
    // "5", not "5x".
    PrestigeCongratsPopUpUIPanel::instance()
        ->inquire(std::to_string(rewardMultiplier(p.GetPrestigeLevel())))
        .onSuccess([](const bool&) {
            if (const auto state = PrestigeState::instance()) state->PhysicalBackButton();
        });
}

}  // namespace Brask::Quarvel
