/*
 * Builds the inventory panel's view tree and connects it to the panel's actions. Three
 * arrangements run in parallel, one per tab: a scroll rect, a card list inside it and a row
 * sequence the list mirrors. Clicks and page requests reach the panel through small weak-pointer
 * wrappers, so that no view keeps its owner alive. mount runs these steps once, and showPanel
 * relies on the tab state it sets.
 */
#include "game/screens/inventory/InventoryUIPanel.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "framework/foundation/ToText.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/screens/inventory/InventoryCardLists.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::attachSubMap;

constexpr const char* kScrollCallback = "scrollCallback";

// The list's page requests (shown, per page) go to append.
template <class List>
void onScroll(List& list, std::function<void(std::int32_t, std::int32_t)> append) {
    // Argument 0 becomes the row to start from and argument 1 the number of rows: a request of 20
    // and 20 asks for 20 more rows after the first 20. The callback owns append, which therefore
    // lasts as long as the callback is kept.
    list.setCallback(kScrollCallback, [append = std::move(append)](const LumEngine::Dynamic&,
                                                                   const std::vector<LumEngine::Dynamic>& arguments) {
        append(LumHost::UI::argumentAt(arguments, 0).as<std::int32_t>(),
               LumHost::UI::argumentAt(arguments, 1).as<std::int32_t>());
    });
}

}  // namespace

void InventoryUIPanel::mount(const std::shared_ptr<InventoryUIPanel>& self) {
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, list_, std::string("ScrollState"));
    // The order must match the values of InventoryList, since the loop casts i to that enum for
    // the name. Index 1 is elevator_list, so the elevator managers must be second; swapped entries
    // would put cards under the wrong tab.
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
    // Each tab needs an entry, because sorting() reads the map with at(), which throws for a
    // missing key.
    for (const InventoryList tab : {InventoryList::mine_list, InventoryList::elevator_list, InventoryList::bank_list})
        sortingDict[tab] = Sorting::STARDOWN;

    // Bound once to sequences that are const members, so a refresh has to change their content and
    // cannot replace them.
    InventoryCardLists::showTowers(*towerList_, towerSeq);
    InventoryCardLists::showElevatorManagers(*elevatorManagerList_, elevatorManagerSeq);
    InventoryCardLists::showBankManagers(*bankManagerList_, bankManagerSeq);

    // The panel is the program's one model: its handlers may hold it weakly
    // and call it through `this` once locked.
    const std::weak_ptr<InventoryUIPanel> weak = self;
    // Turns a member function into a click handler. The locked pointer is held through the call,
    // so the panel cannot be destroyed halfway through its own action; once the panel is gone, the
    // click does nothing.
    const auto call = [weak](void (InventoryUIPanel::*action)()) {
        return [weak, action] {
            if (const auto panel = weak.lock()) (panel.get()->*action)();
        };
    };
    // The same wrapper for the page requests, passing on the start row and the row count.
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

    followHireCounts(weak);
}

// The base class shows the panel first, then the visible tab is scrolled. The tab's value is used
// directly as an index, so the state must be one of the three real tabs: totalNumList is 3, one
// past the end of scrollRects_.
void InventoryUIPanel::showPanel() {
    UIPanelElement::showPanel();
    scrollRects_[static_cast<std::size_t>(currentTab())]->scrollToTop();
}

}  // namespace Brask::Quarvel
