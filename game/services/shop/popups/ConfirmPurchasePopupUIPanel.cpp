/*
 * Asks the player to confirm one purchase and reports the choice through a future. inquire opens
 * the pending answer, selects the layout by reward type, and lets fill and fillCost write only the
 * fields that type and its cost need. A click leads to answer, which hides the panel and then
 * resolves the future. Since each fill is partial, hidePanel empties the texts and the tower
 * model, and the next request depends on that clearing.
 */
#include "game/services/shop/popups/ConfirmPurchasePopupUIPanel.h"

#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/services/shop/IAPController.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/popup/PanelSingleton.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

ConfirmPurchasePopupUIPanel::ConfirmPurchasePopupUIPanel(Token) {}

const std::shared_ptr<ConfirmPurchasePopupUIPanel>& ConfirmPurchasePopupUIPanel::instance() {
    return PanelSingleton<ConfirmPurchasePopupUIPanel>::get();
}

void ConfirmPurchasePopupUIPanel::resetForTests() { PanelSingleton<ConfirmPurchasePopupUIPanel>::reset(); }

void ConfirmPurchasePopupUIPanel::mount(const std::shared_ptr<ConfirmPurchasePopupUIPanel>& self) {
    // The buttons belong to the panel and hold these handlers, so a strong capture of self would
    // keep the panel alive through its own members.
    const std::weak_ptr<ConfirmPurchasePopupUIPanel> weak = self;
    backButton_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->answer(false);
    });
    confirmButton_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->answer(true);
    });
    // Neutral states until the first inquire picks the real reward and cost types.
    state_->setCurrentState(IAPRewardType::none);
    cost_->setCurrentState(IAPCostType::None);
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, backButton_, std::string("backButton"));
    (void)attachSubMap(self, confirmButton_, std::string("confirmButton"));
    (void)attachSubMap(self, state_, std::string("state"));
    (void)attachSubMap(state_, image_, std::string("image"));
    (void)attachSubMap(state_, banner_, std::string("banner"));
    (void)attachSubMap(state_, tower_, std::string("tower"));
    (void)attachSubMap(self, cost_, std::string("cost"));
    // Gives each text an empty value from the start, the same condition hidePanel restores after a
    // request.
    for (const char* label : {amountLabel, nameLabel, descriptionLabel}) state_->set(label, std::string());
    image_->set(multiplierLabel, std::string());
    cost_->set(costLabel, std::string());
    setEnabled(false);
}

LumEngine::concurrent::Future<bool> ConfirmPurchasePopupUIPanel::inquire(const IapInfo& info) {
    // The check comes first so that a duplicate request cannot alter the product the player is
    // currently being asked about.
    auto future = promise_.open();
    if (!future) return PendingAnswer::duplicated();
    state_->setCurrentState(info.rewardType);
    fill(info);
    fillCost(info);
    showPanel();
    return *future;
}

// Writes the fields used by the row's reward type and leaves the others alone. Chests and the
// consumable rewards put their sprite in image_, bundles and the longer-lived offers put it in
// banner_, and towers show a model.
void ConfirmPurchasePopupUIPanel::fill(const IapInfo& info) {
    const std::string itemId = info.itemId();
    switch (info.rewardType) {
        case IAPRewardType::hardcurrency:
            state_->set(amountLabel, std::to_string(info.amount));
            image_->setSpriteName(info.spriteName);
            break;
        case IAPRewardType::boost:
            // A boost with multiplier 5 shows "x5" with its duration as the amount. If the lookup
            // finds nothing, both texts keep their earlier value, normally empty, and the sprite
            // is still set.
            if (const auto boost = BoostInfoManager::get(itemId)) {
                state_->set(amountLabel, boost->boostDurationDisplay);
                image_->set(multiplierLabel, "x" + std::to_string(boost->boostMultiplier));
            }
            image_->setSpriteName(info.spriteName);
            break;
        case IAPRewardType::instantcash:
            if (const auto cash = InstantCashInfoManager::get(itemId))
                image_->set(multiplierLabel, cash->instantCashDurationDisplay);
            image_->setSpriteName(info.spriteName);
            break;
        case IAPRewardType::chest:
            state_->set(nameLabel, info.displayNameKey.localized());
            image_->setSpriteName(info.spriteName);
            break;
        case IAPRewardType::bundle:
            state_->set(nameLabel, info.displayNameKey.localized());
            banner_->setSpriteName(info.spriteName);
            break;
        case IAPRewardType::subscription:
        case IAPRewardType::nonconsumable:
        case IAPRewardType::dailyreward:
            state_->set(nameLabel, info.displayNameKey.localized());
            state_->set(descriptionLabel, info.displayDescriptionKey.localized());
            banner_->setSpriteName(info.spriteName);
            break;
        case IAPRewardType::tower: {
            TowerInfoManager::Row row;
            // Without a tower row neither name nor model is written, yet the popup still opens and
            // can be answered.
            if (TowerInfoManager::instance()->tryGetValue(itemId, row) && row) {
                state_->set(nameLabel, row->displayName.localized());
                tower_->setModel(row->uiModelName);
            }
            break;
        }
        default: break;
    }
}

// Real-money prices come from the store as ready-made localized text, looked up by product id,
// while in-game currencies show the number from the row. The cost state is set first in either
// case. An unsupported type is logged and writes no price text, but does not stop the request.
void ConfirmPurchasePopupUIPanel::fillCost(const IapInfo& info) {
    cost_->setCurrentState(info.costType);
    switch (info.costType) {
        case IAPCostType::USD:
            cost_->set(costLabel, IAPController::instance().FetchProductLocalizedPrice(info.productId));
            break;
        case IAPCostType::HardCurrency:
        case IAPCostType::InvasionToken: cost_->set(costLabel, info.cost); break;
        default: Platform::Debug::logError("Unsupported cost Type: " + LumEngine::enumName(info.costType)); break;
    }
}

void ConfirmPurchasePopupUIPanel::answer(bool confirmed) {
    // Ignores clicks that arrive with no open request, for example a second click after the first
    // has been answered.
    if (!promise_.pending()) return;
    // Hiding must precede the answer, because hidePanel wipes the texts: a handler that opens the
    // next request would otherwise have its fresh contents erased and its popup closed.
    hidePanel();
    promise_.answer(confirmed);
}

void ConfirmPurchasePopupUIPanel::hidePanel() {
    // Needed because fill does not reset what it skips. After a boost showing "x5", a chest
    // request writes no multiplier and would still display "x5".
    for (const char* label : {amountLabel, nameLabel, descriptionLabel}) state_->set(label, std::string());
    image_->set(multiplierLabel, std::string());
    cost_->set(costLabel, std::string());
    tower_->clearModel();
    // Qualified so that the base class does the hiding; an unqualified call would recurse into
    // this override.
    PopupPanelElement::hidePanel();
}

// Settles the request only; the panel's visibility and texts are left to hidePanel.
void ConfirmPurchasePopupUIPanel::cleanUp() { promise_.cleanUp(); }

}  // namespace Brask::Quarvel
