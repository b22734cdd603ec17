/*
 * Draws towers and hires managers against the gacha tables, the profile's balance and the
 * inventory. Both paths check the balance, walk the reward rows with a random value, make sure the
 * result exists and only then pass it to grant, the one place here that changes the profile or the
 * inventory. A tower draw names a rarity and needs a second pick among its towers, while a hire
 * row names the manager directly.
 */
#include "game/screens/gacha/GachaController.h"

#include <optional>
#include <vector>

#include "game/mine/MineRandom.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/gacha/RarityWalk.h"
#include "game/screens/inventory/RarityHelper.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/data/rows/GachaInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// Picks in two steps: one random value chooses the rarity row, then a random index chooses among
// the gacha towers of that rarity. The index gives no tower a weight of its own; with four
// candidates it selects one of positions 0 to 3.
std::shared_ptr<const TowerInfo> pickTower(const GachaInfo& gacha) {
    const GachaInfoRow* chosen = walkRarity(gacha.rewards, MineRandom::instance().value());
    if (!chosen) {
        Platform::Debug::logError("Gacha " + gacha.gachaID + " drew beyond its rows");
        return nullptr;
    }
    const auto rarity = static_cast<std::int32_t>(RarityHelper::RarityParser(chosen->reward));
    std::vector<std::shared_ptr<const TowerInfo>> candidates;
    for (const auto& tower : TowerInfoManager::instance()->categorized()[TowerCategory::Gacha]) {
        if (tower->rarity == rarity) candidates.push_back(tower);
    }
    // Must come before the index pick, since an empty list has no valid position.
    if (candidates.empty()) {
        Platform::Debug::logError("Gacha " + gacha.gachaID + " has no tower of " + chosen->reward);
        return nullptr;
    }
    return candidates[MineRandom::instance().index(static_cast<std::uint32_t>(candidates.size()))];
}

// A balance equal to the cost is enough: 100 pays for 100, 99 does not.
bool canPay(const mpz_class& cost, CurrencyType currencyType) {
    return UserProfileController::instance().getCurrencyMoney(currencyType) >= cost;
}

// The price, the character, then the count: the order the profile's and the
// inventory's observers see, once the pick is known to grant something.
void grant(const std::string& gachaID, const mpz_class& cost, CurrencyType currencyType, const std::string& itemID,
           InventoryItemType type) {
    // The balance is not checked again here, so callers must have passed canPay with the same cost
    // and currency.
    UserProfileController& profile = UserProfileController::instance();
    profile.reduceMoney(currencyType, cost);
    InventoryController::instance().AddInventoryItem(itemID, type, 1);
    profile.increaseGachaCount(gachaID, 1);
}

// The answer arrives through the callback and the hire has already returned by then. Confirm only
// changes the state; the hire is not taken up again after a visit to the shop.
void offerShop() {
    ConfirmationPopupUIPanel::instance()
        ->inquire("Message_ErrorNotEnoughMoney", "GO", ConfirmationPopupUIPanel::Avatar::NotEnough, false)
        .onSuccess([](const ConfirmationResponse& response) {
            if (response == ConfirmationResponse::Confirm) DevStateMachine::instance().goToState(TzState::Quarvel_Shop);
        });
}

// The shared body of both hires. PurchaseTable supplies the reward rows for the gacha id,
// ManagerTable says which manager ids exist, and type decides the kind of inventory item. The
// balance is tested first, so a player who is short gets the shop question before any random value
// is used.
template <class PurchaseTable, class ManagerTable>
void hire(const std::string& gachaID, const mpz_class& cost, CurrencyType currencyType, InventoryItemType type) {
    if (!canPay(cost, currencyType)) {
        offerShop();
        return;
    }
    const auto purchase = PurchaseTable::instance()->get(gachaID);
    if (!purchase) return;
    const auto* chosen = walkRarity(purchase->rewards, MineRandom::instance().value());
    if (!chosen) {
        Platform::Debug::logError("Hire " + gachaID + " drew beyond its rows");
        return;
    }
    // The reward text becomes the inventory item's id, so an id unknown to the manager table is
    // stopped before money is taken.
    if (!ManagerTable::instance()->containsKey(chosen->reward)) {
        Platform::Debug::logError("Hire " + gachaID + " names no manager " + chosen->reward);
        return;
    }
    grant(gachaID, cost, currencyType, chosen->reward, type);
}

}  // namespace

GachaController& GachaController::instance() {
    static GachaController controller;
    return controller;
}

std::shared_ptr<const TowerInfo> GachaController::StartGacha(const std::string& gachaID, const mpz_class& cost,
                                                             CurrencyType currencyType) {
    // Unlike a hire, a short balance is refused without a popup; the caller sees only the empty
    // result, the same one it gets when no tower can be picked.
    if (!canPay(cost, currencyType)) return nullptr;
    const auto gacha = GachaInfoManager::instance()->get(gachaID);
    if (!gacha) return nullptr;
    auto tower = pickTower(*gacha);
    if (!tower) return nullptr;
    grant(gachaID, cost, currencyType, tower->towerId, InventoryItemType::Tower);
    return tower;
}

void GachaController::HireBankManager(const std::string& gachaID, const mpz_class& cost, CurrencyType currencyType) {
    hire<BankManagerPurchaseInfoManager, BankManagerInfoManager>(gachaID, cost, currencyType,
                                                                 InventoryItemType::BankManager);
}

void GachaController::HireElevatorManager(const std::string& gachaID, const mpz_class& cost,
                                          CurrencyType currencyType) {
    hire<ElevatorManagerPurchaseInfoManager, ElevatorManagerInfoManager>(gachaID, cost, currencyType,
                                                                         InventoryItemType::ElevatorManager);
}

}  // namespace Brask::Quarvel
