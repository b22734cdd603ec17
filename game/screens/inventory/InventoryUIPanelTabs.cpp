/*
 * Fills the panel for towers, bank managers or elevator managers and keeps its rows sorted and
 * paged. Opening a tab sets the buttons, switches the list and then refreshes: the free items are
 * sorted into that tab's sorted list, and only the first page goes into the observable rows. Later
 * pages are appended from the stored list without sorting again. A sort click records the order
 * for the current tab in sortingDict and runs the same refresh, so each tab keeps its own order.
 */
#include "game/screens/inventory/InventoryUIPanel.h"

// The inventory panel's tabs: opening them, their rows and pages, their sort buttons.

#include <algorithm>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/inventory/InventoryFreeItems.h"
#include "game/screens/inventory/SortButtons.h"
#include "game/screens/inventory/TowerSortHelper.h"
#include "game/shell/flow/GameForShell.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;

constexpr const char* kScrollValue = "scrollValue";

// A tab's rows emptied, its view back at the top, its content sorted and its
// first page loaded. A sort that meets a tower without a row keeps the
// inventory order.
template <class Item, class List>
void refreshTab(LumEngine::observable::MutableSeq<Item>& rows, List& list, std::vector<Item>& sorted,
                const std::vector<Item>& items, Sorting order) {
    rows.clear();
    list.set(kScrollValue, true);
    // sortList works on its own copy, so items is still whole if the sort throws and can serve as
    // the fallback. Other exceptions pass through to the caller.
    try {
        sorted = TowerSortHelper::sortList(items, order);
    } catch (const LumEngine::KeyNotFoundException& error) {
        Platform::Debug::logError(error.what());
        sorted = items;
    }
    // The full sorted list stays behind for appendPage; a list shorter than a page is shown whole.
    const std::int32_t count = std::min(static_cast<std::int32_t>(sorted.size()), InventoryUIPanel::kFirstPageSize);
    for (std::int32_t i = 0; i < count; ++i) rows.add(sorted[static_cast<std::size_t>(i)]);
}

// Adds up to count rows starting at index next of the stored order. With 25 sorted items, next 20
// and count 10, the end is cut to 25 and rows 20 to 24 are added; a next at or past the end adds
// nothing.
template <class Item>
void appendPage(LumEngine::observable::MutableSeq<Item>& rows, const std::vector<Item>& sorted, std::int32_t next,
                std::int32_t count) {
    // A negative value would turn into a huge index in the unsigned casts below.
    if (next < 0 || count <= 0) return;
    const auto end = std::min(sorted.size(), static_cast<std::size_t>(next) + static_cast<std::size_t>(count));
    for (auto i = static_cast<std::size_t>(next); i < end; ++i) rows.add(sorted[i]);
}

}  // namespace

namespace InventoryFreeItems {

// A fresh list in inventory order, without null entries and busy towers. Changing it does not
// touch the inventory's own sequence.
std::vector<TowerItemPtr> towers() {
    std::vector<TowerItemPtr> items;
    for (const TowerItemPtr& tower : asEnumerable(*InventoryController::instance().towerSeq))
        if (tower && !tower->isBusy()) items.push_back(tower);
    return items;
}
// Free means not set to a warehouse; null entries are skipped as well.
std::vector<ElevatorManagerItemPtr> elevatorManagers() {
    std::vector<ElevatorManagerItemPtr> items;
    for (const ElevatorManagerItemPtr& manager : asEnumerable(*InventoryController::instance().elevatorManagerSeq))
        if (manager && !manager->isSetToWarehouse()) items.push_back(manager);
    return items;
}
// The counterpart for bank managers, where being set to a bank excludes them.
std::vector<BankManagerItemPtr> bankManagers() {
    std::vector<BankManagerItemPtr> items;
    for (const BankManagerItemPtr& manager : asEnumerable(*InventoryController::instance().bankManagerSeq))
        if (manager && !manager->isSetToBank()) items.push_back(manager);
    return items;
}

}  // namespace InventoryFreeItems

// Opens the tower tab for a mine's tower, or for an empty slot when tower is null. Both unequip
// buttons stay disabled during the tutorial, and the hire controls are off because towers are not
// hired here.
void InventoryUIPanel::showTowerInventory(const TowerItemPtr& tower) {
    showPanel();
    const bool tutorial = GameForShell::instance().tutorialActive();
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
    // A manager counts as assigned only if the profile names one for this map and the inventory
    // still has it. An ID without an item gives null and shows the slot as empty.
    const auto manager = profile.isBankManagerExist(mapID)
                             ? InventoryController::instance().getBankManagerItem(profile.getBankManager(mapID))
                             : nullptr;
    if (manager) assignedTowerUI_->DisplayAssignedBank(manager);
    showManagerTab(InventoryList::bank_list, manager != nullptr, bankGachaID);
}

void InventoryUIPanel::showElevatorManagerInventory() {
    auto& profile = UserProfileController::instance();
    const std::string mapID = QuarvelController::mapID();
    // The same double condition as for the bank: the profile's entry and the inventory's item must
    // both exist.
    const auto manager = profile.isElevatorManagerExist(mapID)
                             ? InventoryController::instance().getElevatorManagerItem(profile.getElevatorManager(mapID))
                             : nullptr;
    if (manager) assignedTowerUI_->DisplayAssignedElevator(manager);
    showManagerTab(InventoryList::elevator_list, manager != nullptr, elevatorGachaID);
}

// The common part of both manager tabs. It turns on what hiring needs and turns off equipping all,
// unequipping all and the DPS sort, which serve towers.
void InventoryUIPanel::showManagerTab(InventoryList tab, bool assigned, const char* gachaID) {
    showPanel();
    const auto kind = tab == InventoryList::bank_list ? AssignedTowerEnum::bank : AssignedTowerEnum::elevator;
    assignedTowerUI_->setCurrentState(assigned ? kind : AssignedTowerEnum::none);
    unequipBtn_->setEnabled(assigned);
    const GachaCost* entry = hireCost(gachaID);
    // Without a hire row the label shows 0, which also overwrites the price left by the other
    // manager tab.
    writeHireCost(entry ? entry->cost : mpz_class(0));
    hireBtn_->setEnabled(true);
    hireCostUI_->setEnabled(true);
    unequipAllBtn_->setEnabled(false);
    equipAll_->setEnabled(false);
    dpsSort_->setEnabled(false);
    list_->setCurrentState(tab);
    // The list was switched just above; from here on both calls work by what currentTab() reports.
    updateSortButton();
    refreshCurrentTab();
}

void InventoryUIPanel::refreshTowerSeq() {
    // The order is read with at(), so sortingDict must already hold an entry for the tab; a
    // missing one throws. The same holds for the two manager lists.
    refreshTab(*towerSeq, *towerList_, towerSortedList, InventoryFreeItems::towers(),
               sortingDict.at(InventoryList::mine_list));
}

void InventoryUIPanel::refreshElevatorManagerSeq() {
    refreshTab(*elevatorManagerSeq, *elevatorManagerList_, elevatorManagerSortedList,
               InventoryFreeItems::elevatorManagers(), sortingDict.at(InventoryList::elevator_list));
}

void InventoryUIPanel::refreshBankManagerSeq() {
    refreshTab(*bankManagerSeq, *bankManagerList_, bankManagerSortedList, InventoryFreeItems::bankManagers(),
               sortingDict.at(InventoryList::bank_list));
}

// Any tab that is not a manager tab refreshes the towers, matching the default in the panel's
// actions.
void InventoryUIPanel::refreshCurrentTab() {
    switch (currentTab()) {
        case InventoryList::elevator_list: return refreshElevatorManagerSeq();
        case InventoryList::bank_list: return refreshBankManagerSeq();
        default: return refreshTowerSeq();
    }
}

// Pages come from the order stored by the last refresh, so items gained since then do not appear
// until the next one.
void InventoryUIPanel::showNextTowerSeq(std::int32_t next, std::int32_t count) {
    appendPage(*towerSeq, towerSortedList, next, count);
}

void InventoryUIPanel::ShowNextElevatorManagerSeq(std::int32_t next, std::int32_t count) {
    appendPage(*elevatorManagerSeq, elevatorManagerSortedList, next, count);
}

void InventoryUIPanel::ShowNextBankManagerSeq(std::int32_t next, std::int32_t count) {
    appendPage(*bankManagerSeq, bankManagerSortedList, next, count);
}

// The click sets the button's state and yields the order. A level button showing Down turns Up and
// gives LVUP; one showing Off turns Down and gives LVDOWN.
void InventoryUIPanel::onClickSort(const std::shared_ptr<SortButton>& button, Sorting up, Sorting down) {
    sortingDict[currentTab()] = SortButtons::click(*button, up, down);
    ChangeSorting();
}

void InventoryUIPanel::onClickLVSort() { onClickSort(lvSort_, Sorting::LVUP, Sorting::LVDOWN); }
void InventoryUIPanel::onClickStarSort() { onClickSort(starSort_, Sorting::STARUP, Sorting::STARDOWN); }
void InventoryUIPanel::onClickIDSort() { onClickSort(idSort_, Sorting::IDUP, Sorting::IDDOWN); }
void InventoryUIPanel::onClickDPSSort() { onClickSort(dpsSort_, Sorting::DPSUP, Sorting::DPSDOWN); }

// The buttons are redrawn from the stored order, which turns the previously chosen one Off, before
// the rows are rebuilt.
void InventoryUIPanel::ChangeSorting() {
    updateSortButton();
    refreshCurrentTab();
}

void InventoryUIPanel::updateSortButton() {
    // Managers have no level to sort by, so this button works on the tower tab only.
    lvSort_->setEnabled(currentTab() == InventoryList::mine_list);
    // The array must follow the pairs of Sorting, since show() finds the button by halving the
    // order: DPSDOWN is 7, 7 / 2 gives index 3, dpsSort_, and the odd value means Down.
    SortButtons::show(sortingDict.at(currentTab()), {lvSort_, starSort_, idSort_, dpsSort_});
}

}  // namespace Brask::Quarvel
