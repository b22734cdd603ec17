/*
 * Turns the panel's button clicks into calls on the gacha, the inventory, the profile and the
 * inventory state of the open tab. Hiring relists the managers at once, while a sale first asks
 * the player and finishes in a callback that can outlive the panel. Equipping everything ranks the
 * free towers and hands them, with one bank and one elevator manager, to the current tab's state.
 * Hire and sale prices both start from hireCost, and the free items come from InventoryFreeItems.
 */
#include "game/screens/inventory/InventoryUIPanel.h"

// The inventory panel's actions: hiring, selling managers, equipping and unequipping, back.

#include <algorithm>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerDps.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/gacha/GachaController.h"
#include "game/screens/inventory/InventoryFreeItems.h"
#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/inventory/SaleQuestion.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// The rows after a hire: every unassigned manager of the kind, unpaged.
template <class Item>
void listAll(LumEngine::observable::MutableSeq<Item>& rows, const std::vector<Item>& items) {
    rows.clear();
    for (const Item& item : items) rows.add(item);
}

// Whether the manager is held by a post now (a manager no longer owned is not).
[[nodiscard]] bool managerAssigned(InventoryItemType type, Platform::Guid itemID) {
    // Looks the item up afresh on each call, so a sale can ask again after the dialog and get the
    // present answer.
    auto& inventory = InventoryController::instance();
    if (type == InventoryItemType::BankManager) {
        const auto manager = inventory.getBankManagerItem(itemID);
        return manager && manager->isSetToBank();
    }
    const auto manager = inventory.getElevatorManagerItem(itemID);
    return manager && manager->isSetToWarehouse();
}

// Runs action on the state of the tab (when the machine has it).
template <class F>
void forCurrentState(InventoryList tab, F&& action) {
    // The action is compiled against all three state classes, so a generic lambda passed here may
    // call only what each of them offers.
    switch (tab) {
        case InventoryList::bank_list:
            if (const auto state = BankManagerInventoryState::instance()) action(*state);
            return;
        case InventoryList::elevator_list:
            if (const auto state = ElevatorManagerInventoryState::instance()) action(*state);
            return;
        // Any other tab, mine_list included, belongs to the tower state.
        default:
            if (const auto state = TowerInventoryState::instance()) action(*state);
            return;
    }
}

// A tower without a table row, or with an empty one, counts as rarity 0 instead of failing the
// ranking.
[[nodiscard]] std::int32_t rarityOf(const TowerItem& tower) {
    std::shared_ptr<const TowerInfo> row;
    return TowerInfoManager::instance()->tryGetValue(tower.id, row) && row ? row->rarity : 0;
}

}  // namespace

void InventoryUIPanel::OnClickHireButton() {
    auto& gacha = GachaController::instance();
    switch (currentTab()) {
        case InventoryList::bank_list:
            // Without a hire row nothing is bought, yet the rows are still rebuilt from the free
            // managers, in inventory order.
            if (const GachaCost* entry = hireCost(bankGachaID))
                gacha.HireBankManager(bankGachaID, entry->cost, entry->currencyType);
            listAll(*bankManagerSeq, InventoryFreeItems::bankManagers());
            return;
        case InventoryList::elevator_list:
            if (const GachaCost* entry = hireCost(elevatorGachaID))
                gacha.HireElevatorManager(elevatorGachaID, entry->cost, entry->currencyType);
            listAll(*elevatorManagerSeq, InventoryFreeItems::elevatorManagers());
            return;
        // Towers are not hired from this panel; their tab leads to the gacha screen instead.
        default: DevStateMachine::instance().goToState(TzState::Quarvel_Gacha); return;
    }
}

// Offers half of the price that the hire formula gives for order, and settles the sale only once
// the player answers. Nothing is removed or paid before that, and returning early leaves the
// inventory untouched.
void InventoryUIPanel::SellManager(InventoryItemType type, std::int32_t order, Platform::Guid itemID) {
    const bool bank = type == InventoryItemType::BankManager;
    if (!bank && type != InventoryItemType::ElevatorManager) {
        Platform::Debug::log("Selling Item Not Allowed: " + LumEngine::toText(type));
        return;
    }
    const GachaCost* entry = hireCost(bank ? bankGachaID : elevatorGachaID);
    if (!entry) {
        Platform::Debug::logError("The manager hire table has no row for the sale");
        return;
    }
    // A post keeps the manager it names: selling it would leave the post
    // with an item that no longer exists.
    if (managerAssigned(type, itemID)) {
        Platform::Debug::logWarning("A manager at a post is not sold");
        return;
    }
    // Integer division drops the remainder: a value of 25 is offered at 12, while the Watch answer
    // pays the full 25, not 24.
    const mpz_class value = gachaPrice(entry->baseCost, entry->increasePerGacha, order);
    const mpz_class half = value / 2;
    const char* message = bank ? "Message_ConfirmSellBankManager" : "Message_ConfirmSellElevatorManager";
    // The callback holds the panel weakly, so an open question does not keep it alive. The prices
    // are captured by copy because the locals are gone when the answer arrives.
    const std::weak_ptr<InventoryUIPanel> weak = instance();
    askToSell(message, BigIntHelper::toDisplayString(half))
        .onSuccess([weak, type, bank, itemID, value, half](ConfirmationResponse answer) {
            if (answer == ConfirmationResponse::Cancel) return;
            // The manager may have been given a post while the question was open, so the check
            // made before asking is repeated.
            if (managerAssigned(type, itemID)) {
                Platform::Debug::logWarning("A manager at a post is not sold");
                return;
            }
            // Payment depends on the removal succeeding, so an item that is already gone earns no
            // money.
            if (!InventoryController::instance().removeItem(itemID)) return;
            UserProfileController::instance().addMoney(CurrencyType::Soft,
                                                       answer == ConfirmationResponse::Watch ? value : half);
            // The money is already paid here; a panel that no longer exists only skips the refresh
            // of its rows.
            const auto panel = weak.lock();
            if (!panel) return;
            if (bank)
                panel->refreshBankManagerSeq();
            else
                panel->refreshElevatorManagerSeq();
        });
}

// Ranking key for equipping everything: the tower's DPS at its level as a whole number. A missing
// row or a level lookup that throws KeyNotFoundException is logged and gives 0, so one bad entry
// does not stop the ranking.
mpz_class InventoryUIPanel::equipKey(const TowerItem& tower) {
    std::shared_ptr<const TowerInfo> row;
    if (!TowerInfoManager::instance()->tryGetValue(tower.id, row) || !row) {
        Platform::Debug::logError("The tower table has no row \"" + tower.id + "\"");
        return 0;
    }
    try {
        return static_cast<mpz_class>(TowerDps::atLevel(*row, tower.level));
    } catch (const LumEngine::KeyNotFoundException& error) {
        Platform::Debug::logError(error.what());
        return 0;
    }
}

// Collects one candidate for each manager post and all free towers, best first, then leaves the
// placing to the state of the open tab.
void InventoryUIPanel::EquipAllTower() {
    const auto banks = InventoryFreeItems::bankManagers();
    // The first row the panel lists wins, so the player's sorting decides which manager is taken.
    // With no rows, the first free manager in inventory order is used, or null when there is none.
    const BankManagerItemPtr bank =
        bankManagerSeq->count() == 0 ? (banks.empty() ? nullptr : banks.front()) : bankManagerSeq->get(0);
    const auto elevators = InventoryFreeItems::elevatorManagers();
    const ElevatorManagerItemPtr elevator = elevatorManagerSeq->count() == 0
                                                ? (elevators.empty() ? nullptr : elevators.front())
                                                : elevatorManagerSeq->get(0);
    struct Ranked {
        TowerItemPtr tower;
        mpz_class key;
        std::int32_t rarity;
    };
    // Keys and rarities are read once per tower, since each needs a table lookup that the
    // comparator would otherwise repeat.
    std::vector<Ranked> ranked;
    for (const TowerItemPtr& tower : InventoryFreeItems::towers())
        ranked.push_back({tower, equipKey(*tower), rarityOf(*tower)});
    // Higher DPS comes first, then higher level, then higher rarity. Two towers with key 50 at
    // levels 3 and 7 are ordered 7, 3; full ties keep their inventory order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.key != b.key) return a.key > b.key;
        if (a.tower->level != b.tower->level) return a.tower->level > b.tower->level;
        return a.rarity > b.rarity;
    });
    std::vector<TowerItemPtr> towers;
    towers.reserve(ranked.size());
    for (auto& entry : ranked) towers.push_back(std::move(entry.tower));
    // Capturing by reference works because forCurrentState runs the action before it returns. When
    // the state is absent, nothing is equipped.
    forCurrentState(currentTab(), [&](auto& state) { state.OnEquipAll(bank, elevator, towers); });
}

void InventoryUIPanel::UnequipCallback() {
    // What is removed follows the item shown in the assigned slot, not the open tab. Each state is
    // told of it as a selection of null.
    switch (assignedTowerUI_->currentState()) {
        case AssignedTowerEnum::mine:
            if (const auto state = TowerInventoryState::instance()) state->onTowerSelected(nullptr);
            return;
        case AssignedTowerEnum::bank:
            if (const auto state = BankManagerInventoryState::instance()) state->onBankManagerSelected(nullptr);
            return;
        case AssignedTowerEnum::elevator:
            if (const auto state = ElevatorManagerInventoryState::instance())
                state->onElevatorManagerSelected(nullptr);
            return;
        case AssignedTowerEnum::none: return;
    }
}

void InventoryUIPanel::UnequipAllCallback() {
    // Addresses the tower state whatever the tab; showManagerTab disables this button on the
    // manager tabs.
    if (const auto state = TowerInventoryState::instance()) state->onUnequipAll();
}

void InventoryUIPanel::onCancelBtnClicked() {
    forCurrentState(currentTab(), [](auto& state) { state.PhysicalBackButton(); });
}

}  // namespace Brask::Quarvel
