#include "game/screens/inventory/InventoryUIPanel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/towers/TowerDps.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/gacha/GachaController.h"
#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/inventory/SaleQuestion.h"
#include "game/screens/inventory/SortButtons.h"
#include "game/screens/inventory/TowerSortHelper.h"
#include "game/shell/data/rows/BankManagerPurchaseInfo.h"
#include "game/shell/data/rows/ElevatorManagerPurchaseInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/LaterParts.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/PanelSingleton.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;
using LumEngine::observable::Observable::attachSubMap;

constexpr const char* kScrollValue = "scrollValue";
constexpr const char* kScrollCallback = "scrollCallback";
constexpr const char* kCost = "cost";

// The inventory's items of a kind that no floor, region or post holds, in
// inventory order.
[[nodiscard]] std::vector<TowerItemPtr> freeTowers() {
    std::vector<TowerItemPtr> items;
    for (const TowerItemPtr& tower : asEnumerable(*InventoryController::instance().towerSeq))
        if (tower && !tower->isBusy()) items.push_back(tower);
    return items;
}
[[nodiscard]] std::vector<ElevatorManagerItemPtr> freeElevatorManagers() {
    std::vector<ElevatorManagerItemPtr> items;
    for (const ElevatorManagerItemPtr& manager : asEnumerable(*InventoryController::instance().elevatorManagerSeq))
        if (manager && !manager->isSetToWarehouse()) items.push_back(manager);
    return items;
}
[[nodiscard]] std::vector<BankManagerItemPtr> freeBankManagers() {
    std::vector<BankManagerItemPtr> items;
    for (const BankManagerItemPtr& manager : asEnumerable(*InventoryController::instance().bankManagerSeq))
        if (manager && !manager->isSetToBank()) items.push_back(manager);
    return items;
}

// A tab's rows emptied, its view back at the top, its content sorted and its
// first page loaded. A sort that meets a tower without a row keeps the
// inventory order.
template <class Item, class List>
void refreshTab(LumEngine::observable::MutableSeq<Item>& rows, List& list, std::vector<Item>& sorted,
                const std::vector<Item>& items, Sorting order) {
    rows.clear();
    list.set(kScrollValue, true);
    try {
        sorted = TowerSortHelper::sortList(items, order);
    } catch (const LumEngine::KeyNotFoundException& error) {
        Platform::Debug::logError(error.what());
        sorted = items;
    }
    const std::int32_t count = std::min(static_cast<std::int32_t>(sorted.size()), InventoryUIPanel::kFirstPageSize);
    for (std::int32_t i = 0; i < count; ++i) rows.add(sorted[static_cast<std::size_t>(i)]);
}

template <class Item>
void appendPage(LumEngine::observable::MutableSeq<Item>& rows, const std::vector<Item>& sorted, std::int32_t next,
                std::int32_t count) {
    if (next < 0 || count <= 0) return;
    const auto end = std::min(sorted.size(), static_cast<std::size_t>(next) + static_cast<std::size_t>(count));
    for (auto i = static_cast<std::size_t>(next); i < end; ++i) rows.add(sorted[i]);
}

// The rows after a hire: every unassigned manager of the kind, unpaged.
template <class Item>
void listAll(LumEngine::observable::MutableSeq<Item>& rows, const std::vector<Item>& items) {
    rows.clear();
    for (const Item& item : items) rows.add(item);
}

// The list's page requests (shown, per page) go to append.
template <class List>
void onScroll(List& list, std::function<void(std::int32_t, std::int32_t)> append) {
    list.setCallback(kScrollCallback, [append = std::move(append)](const LumEngine::Dynamic&,
                                                                   const std::vector<LumEngine::Dynamic>& arguments) {
        append(LumHost::UI::argumentAt(arguments, 0).as<std::int32_t>(),
               LumHost::UI::argumentAt(arguments, 1).as<std::int32_t>());
    });
}

template <class Table>
[[nodiscard]] std::optional<GachaCost> hireRow(const std::string& gachaID) {
    typename Table::Row row;
    if (!Table::instance()->tryGetValue(gachaID, row) || !row) return std::nullopt;
    try {
        return GachaCost{UserProfileController::CurrencyEnumParser(row->cost.key), 0, row->cost.value,
                         row->increasePerGacha};
    } catch (const LumEngine::LumException& error) {
        Platform::Debug::logError(error.what());
        return std::nullopt;
    }
}

// Whether the manager is held by a post now (a manager no longer owned is not).
[[nodiscard]] bool managerAssigned(InventoryItemType type, Platform::Guid itemID) {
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
    switch (tab) {
        case InventoryList::bank_list:
            if (const auto state = BankManagerInventoryState::instance()) action(*state);
            return;
        case InventoryList::elevator_list:
            if (const auto state = ElevatorManagerInventoryState::instance()) action(*state);
            return;
        default:
            if (const auto state = TowerInventoryState::instance()) action(*state);
            return;
    }
}

[[nodiscard]] std::int32_t rarityOf(const TowerItem& tower) {
    std::shared_ptr<const TowerInfo> row;
    return TowerInfoManager::instance()->tryGetValue(tower.id, row) && row ? row->rarity : 0;
}

}  // namespace

const std::shared_ptr<InventoryUIPanel>& InventoryUIPanel::instance() { return PanelSingleton<InventoryUIPanel>::get(); }

void InventoryUIPanel::resetForTests() { PanelSingleton<InventoryUIPanel>::reset(); }

void InventoryUIPanel::mount(const std::shared_ptr<InventoryUIPanel>& self) {
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, list_, std::string("ScrollState"));
    const std::array<LumEngine::observable::PropertyMapPtr, 3> listMaps{towerList_, elevatorManagerList_,
                                                                        bankManagerList_};
    for (std::size_t i = 0; i < scrollRects_.size(); ++i) {
        const std::string tab = LumEngine::toText(static_cast<InventoryList>(i));
        (void)attachSubMap(list_, scrollRects_[i], tab);
        (void)attachSubMap(scrollRects_[i], listMaps[i], tab);
    }
    (void)attachSubMap(self, lvSort_, std::string("lvSort"));
    (void)attachSubMap(self, starSort_, std::string("starSort"));
    (void)attachSubMap(self, idSort_, std::string("idSort"));
    (void)attachSubMap(self, dpsSort_, std::string("dpsSort"));
    (void)attachSubMap(self, assignedTowerUI_, std::string("assignedTower"));
    (void)attachSubMap(self, hireBtn_, std::string("hireText"));
    (void)attachSubMap(hireBtn_, hireCostUI_, std::string("hireCost"));
    (void)attachSubMap(self, equipAll_, std::string("equipAllBtn"));
    (void)attachSubMap(self, unequipBtn_, std::string("unequipBtn"));
    (void)attachSubMap(self, unequipAllBtn_, std::string("unequipAllBtn"));
    for (const auto& button : {lvSort_, starSort_, idSort_, dpsSort_}) button->setCurrentState(SortState::Off);
    list_->setCurrentState(InventoryList::mine_list);
    for (const InventoryList tab : {InventoryList::mine_list, InventoryList::elevator_list, InventoryList::bank_list})
        sortingDict[tab] = Sorting::STARDOWN;

    towerList_->setSequence(LumEngine::observable::Observable::map(
        towerSeq, [](const TowerItemPtr& tower) { return TowerItemUI::create(tower); }));
    elevatorManagerList_->setSequence(LumEngine::observable::Observable::map(
        elevatorManagerSeq, [](const ElevatorManagerItemPtr& manager) { return ElevatorManagerItemUI::create(manager); }));
    bankManagerList_->setSequence(LumEngine::observable::Observable::map(
        bankManagerSeq, [](const BankManagerItemPtr& manager) { return BankManagerItemUI::create(manager); }));

    // The panel is the program's one model: its handlers may hold it weakly
    // and call it through `this` once locked.
    const std::weak_ptr<InventoryUIPanel> weak = self;
    const auto call = [weak](void (InventoryUIPanel::*action)()) {
        return [weak, action] {
            if (const auto panel = weak.lock()) (panel.get()->*action)();
        };
    };
    const auto page = [weak](void (InventoryUIPanel::*append)(std::int32_t, std::int32_t)) {
        return [weak, append](std::int32_t next, std::int32_t count) {
            if (const auto panel = weak.lock()) (panel.get()->*append)(next, count);
        };
    };
    onScroll(*towerList_, page(&InventoryUIPanel::showNextTowerSeq));
    onScroll(*elevatorManagerList_, page(&InventoryUIPanel::ShowNextElevatorManagerSeq));
    onScroll(*bankManagerList_, page(&InventoryUIPanel::ShowNextBankManagerSeq));
    cancelBtn_->setLeftClick(call(&InventoryUIPanel::onCancelBtnClicked));
    hireBtn_->setLeftClick(call(&InventoryUIPanel::OnClickHireButton));
    equipAll_->setLeftClick(call(&InventoryUIPanel::EquipAllTower));
    unequipBtn_->setLeftClick(call(&InventoryUIPanel::UnequipCallback));
    unequipAllBtn_->setLeftClick(call(&InventoryUIPanel::UnequipAllCallback));
    lvSort_->setLeftClick(call(&InventoryUIPanel::onClickLVSort));
    starSort_->setLeftClick(call(&InventoryUIPanel::onClickStarSort));
    idSort_->setLeftClick(call(&InventoryUIPanel::onClickIDSort));
    dpsSort_->setLeftClick(call(&InventoryUIPanel::onClickDPSSort));

    const auto countChanged = [weak](const std::string& gachaID, std::int32_t count) {
        if (const auto panel = weak.lock()) panel->UpdateHireManagerCost(gachaID, count);
    };
    onGachaCountReg = LumEngine::observable::BulkChangeExtension::register_<std::string, std::int32_t>(
        *UserProfileController::instance().gachaMap, countChanged, [](const std::string&, std::int32_t) {},
        [countChanged](const std::string& gachaID, std::int32_t count, std::int32_t) { countChanged(gachaID, count); });
}

void InventoryUIPanel::showPanel() {
    UIPanelElement::showPanel();
    scrollRects_[static_cast<std::size_t>(currentTab())]->scrollToTop();
}

void InventoryUIPanel::showTowerInventory(const TowerItemPtr& tower) {
    showPanel();
    const bool tutorial = LaterParts::instance().tutorialActive();
    if (tower) {
        assignedTowerUI_->setCurrentState(AssignedTowerEnum::mine);
        assignedTowerUI_->DisplayAssignedTower(tower);
        unequipBtn_->setEnabled(!tutorial);
    } else {
        assignedTowerUI_->setCurrentState(AssignedTowerEnum::none);
        unequipBtn_->setEnabled(false);
    }
    hireBtn_->setEnabled(false);
    hireCostUI_->setEnabled(false);
    unequipAllBtn_->setEnabled(!tutorial);
    equipAll_->setEnabled(true);
    dpsSort_->setEnabled(true);
    list_->setCurrentState(InventoryList::mine_list);
    updateSortButton();
    refreshTowerSeq();
}

void InventoryUIPanel::showBankManagerInventory() {
    auto& profile = UserProfileController::instance();
    const std::string mapID = QuarvelController::mapID();
    const auto manager = profile.isBankManagerExist(mapID)
                             ? InventoryController::instance().getBankManagerItem(profile.getBankManager(mapID))
                             : nullptr;
    if (manager) assignedTowerUI_->DisplayAssignedBank(manager);
    showManagerTab(InventoryList::bank_list, manager != nullptr, bankGachaID);
}

void InventoryUIPanel::showElevatorManagerInventory() {
    auto& profile = UserProfileController::instance();
    const std::string mapID = QuarvelController::mapID();
    const auto manager = profile.isElevatorManagerExist(mapID)
                             ? InventoryController::instance().getElevatorManagerItem(profile.getElevatorManager(mapID))
                             : nullptr;
    if (manager) assignedTowerUI_->DisplayAssignedElevator(manager);
    showManagerTab(InventoryList::elevator_list, manager != nullptr, elevatorGachaID);
}

void InventoryUIPanel::showManagerTab(InventoryList tab, bool assigned, const char* gachaID) {
    showPanel();
    const auto kind = tab == InventoryList::bank_list ? AssignedTowerEnum::bank : AssignedTowerEnum::elevator;
    assignedTowerUI_->setCurrentState(assigned ? kind : AssignedTowerEnum::none);
    unequipBtn_->setEnabled(assigned);
    const GachaCost* entry = hireCost(gachaID);
    writeHireCost(entry ? entry->cost : mpz_class(0));
    hireBtn_->setEnabled(true);
    hireCostUI_->setEnabled(true);
    unequipAllBtn_->setEnabled(false);
    equipAll_->setEnabled(false);
    dpsSort_->setEnabled(false);
    list_->setCurrentState(tab);
    updateSortButton();
    refreshCurrentTab();
}

void InventoryUIPanel::refreshTowerSeq() {
    refreshTab(*towerSeq, *towerList_, towerSortedList, freeTowers(), sortingDict.at(InventoryList::mine_list));
}

void InventoryUIPanel::refreshElevatorManagerSeq() {
    refreshTab(*elevatorManagerSeq, *elevatorManagerList_, elevatorManagerSortedList, freeElevatorManagers(),
               sortingDict.at(InventoryList::elevator_list));
}

void InventoryUIPanel::refreshBankManagerSeq() {
    refreshTab(*bankManagerSeq, *bankManagerList_, bankManagerSortedList, freeBankManagers(),
               sortingDict.at(InventoryList::bank_list));
}

void InventoryUIPanel::refreshCurrentTab() {
    switch (currentTab()) {
        case InventoryList::elevator_list: return refreshElevatorManagerSeq();
        case InventoryList::bank_list: return refreshBankManagerSeq();
        default: return refreshTowerSeq();
    }
}

void InventoryUIPanel::showNextTowerSeq(std::int32_t next, std::int32_t count) {
    appendPage(*towerSeq, towerSortedList, next, count);
}

void InventoryUIPanel::ShowNextElevatorManagerSeq(std::int32_t next, std::int32_t count) {
    appendPage(*elevatorManagerSeq, elevatorManagerSortedList, next, count);
}

void InventoryUIPanel::ShowNextBankManagerSeq(std::int32_t next, std::int32_t count) {
    appendPage(*bankManagerSeq, bankManagerSortedList, next, count);
}

void InventoryUIPanel::onClickSort(const std::shared_ptr<SortButton>& button, Sorting up, Sorting down) {
    sortingDict[currentTab()] = SortButtons::click(*button, up, down);
    ChangeSorting();
}

void InventoryUIPanel::onClickLVSort() { onClickSort(lvSort_, Sorting::LVUP, Sorting::LVDOWN); }
void InventoryUIPanel::onClickStarSort() { onClickSort(starSort_, Sorting::STARUP, Sorting::STARDOWN); }
void InventoryUIPanel::onClickIDSort() { onClickSort(idSort_, Sorting::IDUP, Sorting::IDDOWN); }
void InventoryUIPanel::onClickDPSSort() { onClickSort(dpsSort_, Sorting::DPSUP, Sorting::DPSDOWN); }

void InventoryUIPanel::ChangeSorting() {
    updateSortButton();
    refreshCurrentTab();
}

void InventoryUIPanel::updateSortButton() {
    lvSort_->setEnabled(currentTab() == InventoryList::mine_list);
    SortButtons::show(sortingDict.at(currentTab()), {lvSort_, starSort_, idSort_, dpsSort_});
}

const GachaCost* InventoryUIPanel::hireCost(const std::string& gachaID) {
    if (const auto found = hireCostDictionary.find(gachaID); found != hireCostDictionary.end()) return &found->second;
    std::optional<GachaCost> entry;
    if (gachaID == elevatorGachaID) entry = hireRow<ElevatorManagerPurchaseInfoManager>(gachaID);
    if (gachaID == bankGachaID) entry = hireRow<BankManagerPurchaseInfoManager>(gachaID);
    if (!entry) return nullptr;
    // Made after the profile counted hires: the price of the count now.
    std::int32_t count = 0;
    static_cast<void>(UserProfileController::instance().gachaMap->tryGetValue(gachaID, count));
    entry->cost = gachaPrice(entry->baseCost, entry->increasePerGacha, count);
    return &hireCostDictionary.emplace(gachaID, std::move(*entry)).first->second;
}

void InventoryUIPanel::UpdateHireManagerCost(const std::string& gachaID, std::int32_t count) {
    if (gachaID != elevatorGachaID && gachaID != bankGachaID) return;
    if (!hireCost(gachaID)) return;
    GachaCost& entry = hireCostDictionary.at(gachaID);
    entry.cost = gachaPrice(entry.baseCost, entry.increasePerGacha, count);
    writeHireCost(entry.cost);
}

void InventoryUIPanel::writeHireCost(const mpz_class& cost) {
    hireCostUI_->set(kCost, BigIntHelper::toDisplayString(cost));
}

void InventoryUIPanel::OnClickHireButton() {
    auto& gacha = GachaController::instance();
    switch (currentTab()) {
        case InventoryList::bank_list:
            if (const GachaCost* entry = hireCost(bankGachaID))
                gacha.HireBankManager(bankGachaID, entry->cost, entry->currencyType);
            listAll(*bankManagerSeq, freeBankManagers());
            return;
        case InventoryList::elevator_list:
            if (const GachaCost* entry = hireCost(elevatorGachaID))
                gacha.HireElevatorManager(elevatorGachaID, entry->cost, entry->currencyType);
            listAll(*elevatorManagerSeq, freeElevatorManagers());
            return;
        default: DevStateMachine::instance().goToState(TzState::Quarvel_Gacha); return;
    }
}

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
    const mpz_class value = gachaPrice(entry->baseCost, entry->increasePerGacha, order);
    const mpz_class half = value / 2;
    const char* message = bank ? "Message_ConfirmSellBankManager" : "Message_ConfirmSellElevatorManager";
    const std::weak_ptr<InventoryUIPanel> weak = instance();
    askToSell(message, BigIntHelper::toDisplayString(half))
        .onSuccess([weak, type, bank, itemID, value, half](ConfirmationResponse answer) {
            if (answer == ConfirmationResponse::Cancel) return;
            if (managerAssigned(type, itemID)) {
                Platform::Debug::logWarning("A manager at a post is not sold");
                return;
            }
            if (!InventoryController::instance().removeItem(itemID)) return;
            UserProfileController::instance().addMoney(CurrencyType::Soft,
                                                       answer == ConfirmationResponse::Watch ? value : half);
            const auto panel = weak.lock();
            if (!panel) return;
            if (bank)
                panel->refreshBankManagerSeq();
            else
                panel->refreshElevatorManagerSeq();
        });
}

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

void InventoryUIPanel::EquipAllTower() {
    const auto banks = freeBankManagers();
    const BankManagerItemPtr bank =
        bankManagerSeq->count() == 0 ? (banks.empty() ? nullptr : banks.front()) : bankManagerSeq->get(0);
    const auto elevators = freeElevatorManagers();
    const ElevatorManagerItemPtr elevator = elevatorManagerSeq->count() == 0
                                                ? (elevators.empty() ? nullptr : elevators.front())
                                                : elevatorManagerSeq->get(0);
    struct Ranked {
        TowerItemPtr tower;
        mpz_class key;
        std::int32_t rarity;
    };
    std::vector<Ranked> ranked;
    for (const TowerItemPtr& tower : freeTowers()) ranked.push_back({tower, equipKey(*tower), rarityOf(*tower)});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.key != b.key) return a.key > b.key;
        if (a.tower->level != b.tower->level) return a.tower->level > b.tower->level;
        return a.rarity > b.rarity;
    });
    std::vector<TowerItemPtr> towers;
    towers.reserve(ranked.size());
    for (auto& entry : ranked) towers.push_back(std::move(entry.tower));
    forCurrentState(currentTab(), [&](auto& state) { state.OnEquipAll(bank, elevator, towers); });
}

void InventoryUIPanel::UnequipCallback() {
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
    if (const auto state = TowerInventoryState::instance()) state->onUnequipAll();
}

void InventoryUIPanel::onCancelBtnClicked() {
    forCurrentState(currentTab(), [](auto& state) { state.PhysicalBackButton(); });
}

}  // namespace Brask::Quarvel
