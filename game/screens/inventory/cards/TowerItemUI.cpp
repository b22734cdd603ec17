/*
 * Shows a tower's card with its damage and level, and handles choosing the tower and selling it. A
 * sale runs in two steps: `sellTower` looks up the price and asks the player, then `paySale` acts
 * on the answer by item id. Because the answer comes later, the second step reads the tower from
 * the inventory again instead of relying on the card. Choosing goes to the tower inventory state
 * and raises a tutorial event, except during one tutorial step that ignores it.
 */
#include "game/screens/inventory/cards/TowerItemUI.h"

#include <gmpxx.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/towers/TowerDps.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/profile/records/TutorialID.h"
#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/screens/inventory/SaleQuestion.h"
#include "game/shell/data/rows/TowerPriceInfo.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// The tower's damage per second as money text; a level its rarity's table
// lacks shows 0.
[[nodiscard]] std::string dpsText(const TowerInfo& info, std::int32_t level) {
    // The lookup throws on a missing level; catching it here lets the rest of the card still be
    // filled.
    try {
        return BigIntHelper::toDisplayString(static_cast<mpz_class>(TowerDps::atLevel(info, level)));
    } catch (const LumEngine::KeyNotFoundException& error) {
        Platform::Debug::logError(error.what());
        return BigIntHelper::toDisplayString(0);
    }
}

void paySale(Platform::Guid itemID, std::int32_t amount) {
    auto& inventory = InventoryController::instance();
    // The tower may have been sold or placed while the question was open, so its present state
    // decides, not the one the card showed.
    const TowerItemPtr now = inventory.getTowerItem(itemID);
    if (!now) return;
    // Selling a tower that stands on a floor or in a region would leave the
    // floor or region with an item that no longer exists.
    if (now->isBusy()) {
        Platform::Debug::logWarning("A tower on a floor or in a region is not sold: " + now->toString());
        return;
    }
    // Removal comes before payment: if it fails nothing is paid, and a second answer for the same
    // id cannot pay twice.
    if (!inventory.removeItem(itemID)) return;
    UserProfileController::instance().addMoney(CurrencyType::Hard, amount);
    const auto& received = ConfirmReceiveInventoryPopupUIPanel::instance();
    // The cash is queued before `ShowQueue` so that the popup has it to show; the tower list is
    // refreshed in between, without the sold tower.
    received->EnqueueCash(amount);
    InventoryUIPanel::instance()->refreshTowerSeq();
    static_cast<void>(received->ShowQueue());
}

}  // namespace

std::shared_ptr<TowerItemUI> TowerItemUI::create() { return make<TowerItemUI>(TowerItemPtr()); }

std::shared_ptr<TowerItemUI> TowerItemUI::create(const TowerItemPtr& tower) {
    auto card = make<TowerItemUI>(tower);
    // Has to follow `make`, which sets both the weak self pointer and the tower that
    // `attachSellButton` reads.
    card->attachSellButton();
    return card;
}

void TowerItemUI::attachSellButton() {
    const auto me = self().lock();
    if (!me) return;
    (void)LumEngine::observable::Observable::attachSubMap(me, sellButton_, std::string("sellButton"));
    const TowerItemPtr shown = tower();
    // Decided when the button is attached; `updateItem` does not touch it. With a count of 1,
    // during a tutorial, or for a busy tower the button stays disabled.
    sellButton_->setInteractable(InventoryController::instance().towerSeq->count() > 1 &&
                                 !GameForShell::instance().tutorialActive() && shown && !shown->isBusy());
}

std::string TowerItemUI::displayName() const { return info_->displayName.localized(); }

void TowerItemUI::getInfo(const CharacterItemPtr& item) {
    const auto& towerID = item->id;
    std::shared_ptr<const TowerInfo> row;
    if (TowerInfoManager::instance()->tryGetValue(towerID, row) && row) {
        info_ = row;
        return;
    }
    Platform::Debug::logError("The tower table has no row \"" + towerID + "\"");
    // An empty row takes the place of the previous tower's, so a failed lookup cannot leave
    // another tower's name or skill on the card.
    info_ = std::make_shared<const TowerInfo>();
}

void TowerItemUI::updateItem(const CharacterItemPtr& item) {
    // The base call loads `info_` through `getInfo`; the damage, texts and clicks below depend on
    // it.
    InventoryItemUI::updateItem(item);
    const TowerItemPtr shown = tower();
    if (!shown) return;
    set(damageLabel, dpsText(*info_, shown->level));
    set(levelLabel, std::to_string(shown->level));
    // Holds the row itself, so the popup gets the row bound here even if `info_` is replaced
    // later.
    portraitButton()->setLeftClick([row = info_] {
        QelEventManager::instance().triggerEvent(QelTutorialEventID::onPortraitSelected);
        PortraitPopupUIPanel::instance()->ShowPortrait(*row);
    });
    // The card owns this button, so the click holds it weakly; the card is then asked for its
    // tower at click time.
    sellButton_->setLeftClick([weak = self()] {
        if (const auto card = std::static_pointer_cast<TowerItemUI>(weak.lock())) card->sellTower();
    });
    skillPanel()->set(skillNameLabel, info_->skillName.localized());
    skillPanel()->set(skillDurationLabel, getTimeString(Platform::TimeSpan::fromSeconds(info_->skillDuration)));
    skillPanel()->set(skillEffectLabel, info_->skillDescription.localized());
}

void TowerItemUI::onCharacterSelected(const CharacterItemPtr& item) {
    // In this step a click on the card neither chooses the tower nor raises the equip event.
    if (GameForShell::instance().tutorialStepId() == static_cast<std::int32_t>(TutorialID::Tutorial5A_ClickPortrait))
        return;
    if (const auto state = TowerInventoryState::instance())
        state->onTowerSelected(std::static_pointer_cast<const TowerItem>(item));
    // Raised even when no inventory state is there to take the choice.
    QelEventManager::instance().triggerEvent(QelTutorialEventID::onTowerSelectedToEquip);
}

void TowerItemUI::sellTower() {
    const TowerItemPtr shown = tower();
    if (!shown) return;
    std::shared_ptr<const TowerPriceInfo> row;
    // The price depends on rarity alone, not on level; without a price row the player is not asked
    // at all.
    if (!TowerPriceInfoManager::instance()->tryGetValue(info_->rarity, row) || !row) {
        Platform::Debug::logError("The tower price table has no rarity " + std::to_string(info_->rarity));
        return;
    }
    const std::int32_t price = row->hardcurrency;
    // Price and id are copied, so the answer can be handled after the card is gone or shows
    // another tower.
    const Platform::Guid itemID = shown->itemID;
    askToSell("Message_ConfirmSellTower", std::to_string(price)).onSuccess([itemID, price](ConfirmationResponse answer) {
        // Watching pays double: for a price of 50 the question names 50, `Watch` pays 100 and
        // `Confirm` pays 50. Other answers leave the tower unsold.
        if (answer == ConfirmationResponse::Watch) paySale(itemID, 2 * price);
        if (answer == ConfirmationResponse::Confirm) paySale(itemID, price);
    });
}

}  // namespace Brask::Quarvel
