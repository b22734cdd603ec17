/*
 * Runs a tower choice as one pending promise. An inquiry fills the choice and the candidates,
 * refreshTowerSeq sorts these into records, and showNextTowerSeq appends a page of them to
 * towerSeq_, from which the cards are made. Clicks change towerSet_, which is the choice itself,
 * and replace the loaded record so that its card follows; flags in the sorted list are only as old
 * as the last sort. The battle button resolves the promise, while a clean-up or a newer inquiry
 * rejects it.
 */
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/observable/CVRange.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/inventory/TowerSortHelper.h"
#include "game/screens/inventory/picker/SelectTowerCards.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;
using LumEngine::observable::Observable::attachSubMap;

// Towers match by itemID, not by pointer, so two objects of one item count as the same tower. A
// null matches nothing, not even another null.
bool sameTower(const TowerItemPtr& a, const TowerItemPtr& b) { return a && b && a->itemID == b->itemID; }

bool holds(const SelectTowerPopupUIPanel::TowerList& towers, const TowerItemPtr& tower) {
    return std::any_of(towers.begin(), towers.end(), [&](const TowerItemPtr& t) { return sameTower(t, tower); });
}

}  // namespace

const std::shared_ptr<SelectTowerPopupUIPanel>& SelectTowerPopupUIPanel::instance() {
    return PanelSingleton<SelectTowerPopupUIPanel>::get();
}

void SelectTowerPopupUIPanel::resetForTests() { PanelSingleton<SelectTowerPopupUIPanel>::reset(); }

void SelectTowerPopupUIPanel::mount(const std::shared_ptr<SelectTowerPopupUIPanel>& self) {
    // The handlers hold the panel weakly because the buttons and the list that store them belong
    // to the panel: a shared pointer here would close a cycle and keep it alive.
    const std::weak_ptr<SelectTowerPopupUIPanel> weak = self;
    const auto onClick = [weak](void (SelectTowerPopupUIPanel::*action)()) {
        return [weak, action] {
            if (const auto panel = weak.lock()) ((*panel).*action)();
        };
    };
    backBtn_->setLeftClick(onClick(&SelectTowerPopupUIPanel::cleanUpAndHide));
    unequipAllBtn_->setLeftClick(onClick(&SelectTowerPopupUIPanel::onClickUnequipAllBtn));
    autoPickBtn_->setLeftClick(onClick(&SelectTowerPopupUIPanel::onClickAutoPickBtn));
    battleBtn_->setLeftClick(onClick(&SelectTowerPopupUIPanel::onClickBattleBtn));
    sort_.lvSort->setLeftClick(onClick(&SelectTowerPopupUIPanel::onClickLVSort));
    sort_.starSort->setLeftClick(onClick(&SelectTowerPopupUIPanel::onClickStarSort));
    sort_.idSort->setLeftClick(onClick(&SelectTowerPopupUIPanel::onClickIDSort));
    sort_.dpsSort->setLeftClick(onClick(&SelectTowerPopupUIPanel::onClickDPSSort));
    (void)attachSubMap(self, backBtn_, std::string("cancel"));
    (void)attachSubMap(self, unequipAllBtn_, std::string("unequipAllBtn"));
    (void)attachSubMap(self, autoPickBtn_, std::string("autoPickBtn"));
    (void)attachSubMap(self, battleBtn_, std::string("battleBtn"));
    (void)attachSubMap(self, sort_.lvSort, std::string("lvSort"));
    (void)attachSubMap(self, sort_.starSort, std::string("starSort"));
    (void)attachSubMap(self, sort_.idSort, std::string("idSort"));
    (void)attachSubMap(self, sort_.dpsSort, std::string("dpsSort"));

    showSelectTowerCards(*towerList_, towerSeq_, [weak](const SelectTowerItem& record) {
        if (const auto panel = weak.lock()) panel->onClickTower(record);
    });
    towerList_->setCallback("scrollCallback", [weak](const LumHost::UI::Dynamic&, const std::vector<LumHost::UI::Dynamic>& args) {
        const auto panel = weak.lock();
        if (!panel) return;
        // A scroll asks for its rows by start and count; a range that begins outside the content
        // adds nothing.
        panel->showNextTowerSeq(LumHost::UI::argumentAt(args, 0).as<std::int32_t>(),
                                LumHost::UI::argumentAt(args, 1).as<std::int32_t>());
    });
    (void)attachSubMap(self, towerList_, std::string("towerList"));

    set(maxLabel, 0);
    set(selectedLabel, 0);
    updateSortButton();
}

LumEngine::concurrent::Future<SelectTowerPopupUIPanel::TowerList> SelectTowerPopupUIPanel::inquire(
    std::int32_t maximum, const TowerList& preselected, const Filter& filter, bool selectedFirst) {
    // An unanswered caller would otherwise wait for ever.
    if (promise_) promise_->reject("Force CleanUp");
    promise_.emplace();
    const auto future = promise_->future();
    towerSet_.clear();
    // The maximum is not applied to the preselection. With a maximum of 2 and 3 towers
    // preselected, two must be un-chosen before another can be chosen.
    for (const TowerItemPtr& tower : preselected) choose(tower);
    maxUnitCount_ = maximum;
    displaySelectedFirst_ = selectedFirst;
    set(maxLabel, maximum);
    showChosenCount();
    showSet_.clear();
    for (const TowerItemPtr& tower : asEnumerable(*InventoryController::instance().towerSeq)) {
        // The filter is tested before the call, since calling an empty std::function throws.
        if (tower && (!filter || filter(tower))) showSet_.push_back(tower);
    }
    // Runs after the choice is filled, because it adds the chosen towers to the candidates and
    // takes each record's mark from the choice.
    refreshTowerSeq(selectedFirst);
    showPanel();
    return future;
}

void SelectTowerPopupUIPanel::refreshTowerSeq(bool selectedFirst) {
    // Emptied first because pages are only ever appended; rows of the former order would otherwise
    // stay above the new ones.
    towerSeq_->clear();
    towerList_->set("scrollValue", true);
    // Chosen towers stay candidates even where the filter refuses them (busy in the very region edited).
    for (const TowerItemPtr& tower : towerSet_) {
        // Compared by itemID, so a chosen tower that passed the filter, or was added by an earlier
        // refresh, is not listed twice.
        if (!holds(showSet_, tower)) showSet_.push_back(tower);
    }
    selectTowerSortedList_.clear();
    for (const TowerItemPtr& tower : TowerSortHelper::sortList(showSet_, sortingMethod_)) {
        selectTowerSortedList_.push_back({tower, isChosen(tower)});
    }
    if (selectedFirst) {
        // Stable, so the sort order holds within both groups: sorted towers 9, 7, 5, 3 with 7 and
        // 3 chosen become 7, 3, 9, 5.
        std::stable_partition(selectTowerSortedList_.begin(), selectTowerSortedList_.end(),
                              [](const SelectTowerItem& record) { return record.selected; });
    }
    showNextTowerSeq(0, kFirstPageSize);
}

void SelectTowerPopupUIPanel::showNextTowerSeq(std::int32_t from, std::int32_t count) {
    const auto size = static_cast<std::int32_t>(selectTowerSortedList_.size());
    if (from < 0 || from >= size || count <= 0) return;
    // Compares count with what is left instead of adding first, so a huge count cannot overflow.
    // With 45 records, from 40 and count 20, 20 exceeds the 5 left and end is 45.
    const std::int32_t end = count > size - from ? size : from + count;
    for (std::int32_t i = from; i < end; ++i) {
        // The mark as the choice stands now: it may have changed since the sort.
        const TowerItemPtr& tower = selectTowerSortedList_[static_cast<std::size_t>(i)].towerItem;
        towerSeq_->add({tower, isChosen(tower)});
    }
}

void SelectTowerPopupUIPanel::onClickTower(const SelectTowerItem& record) {
    const auto chosenCount = static_cast<std::int32_t>(towerSet_.size());
    // At the maximum an unchosen row is refused, but a chosen one can still be given up.
    if (record.selected || chosenCount < maxUnitCount_) {
        if (record.selected) {
            std::erase_if(towerSet_, [&](const TowerItemPtr& t) { return sameTower(t, record.towerItem); });
        } else {
            choose(record.towerItem);
        }
        // The lookup uses the record as clicked, old flag included, and the replacement carries
        // the flipped flag. When the row is no longer loaded, only the choice changes.
        const std::int32_t at = towerSeq_->indexOf(record);
        if (at >= 0) towerSeq_->set(at, {record.towerItem, !record.selected});
    }
    showChosenCount();
}

void SelectTowerPopupUIPanel::onClickAutoPickBtn() {
    const auto chosenCount = static_cast<std::int32_t>(towerSet_.size());
    // The smaller of the free places and the loaded rows less the chosen count. With a maximum of
    // 5, 2 chosen and 4 rows loaded, it is min(3, 2) = 2; zero or less picks nothing.
    std::int32_t left = std::min(maxUnitCount_ - chosenCount, towerSeq_->count() - chosenCount);
    for (std::int32_t i = 0; left > 0 && i < towerSeq_->count(); ++i) {
        // A copy, because the element it came from is replaced below.
        const SelectTowerItem row = towerSeq_->get(i);
        if (row.selected || isChosen(row.towerItem)) continue;
        choose(row.towerItem);
        towerSeq_->set(i, {row.towerItem, true});
        --left;
    }
    showChosenCount();
}

void SelectTowerPopupUIPanel::onClickUnequipAllBtn() {
    for (std::int32_t i = 0; i < towerSeq_->count(); ++i) {
        const SelectTowerItem row = towerSeq_->get(i);
        // Only loaded rows need a new record: a row loaded later takes its mark from towerSet_,
        // which is empty by then.
        if (row.selected) towerSeq_->set(i, {row.towerItem, false});
    }
    towerSet_.clear();
    showChosenCount();
}

void SelectTowerPopupUIPanel::onClickBattleBtn() {
    // Taken out first: a handler of the answer may clean the picker up.
    const auto answered = std::exchange(promise_, std::nullopt);
    // Copied before the clean-up, which empties towerSet_.
    const TowerList chosen = towerSet_;
    // Finds no promise any more, so it clears the choice without rejecting the answer about to be
    // given.
    cleanUp();
    if (answered) answered->resolve(chosen);
}

void SelectTowerPopupUIPanel::cleanUp() {
    towerSet_.clear();
    if (!promise_) return;
    // The promise leaves the member before it is rejected, so a handler that starts a new inquiry
    // at once does not have its fresh promise reset here.
    const auto dropped = *promise_;
    promise_.reset();
    // No effect on an answer already given.
    dropped.reject("Force CleanUp");
}

void SelectTowerPopupUIPanel::ChangeSorting(SortButton& button, Sorting up, Sorting down) {
    // Stored first, since the buttons and the refresh both read it. The choice survives a new
    // order; the list starts again at its first page.
    sortingMethod_ = SortButtons::click(button, up, down);
    updateSortButton();
    refreshTowerSeq(displaySelectedFirst_);
}

bool SelectTowerPopupUIPanel::isChosen(const TowerItemPtr& tower) const { return holds(towerSet_, tower); }

// Every addition to towerSet_ goes through here, which keeps it free of nulls and repeats. The
// limit is left to the callers.
void SelectTowerPopupUIPanel::choose(const TowerItemPtr& tower) {
    if (tower && !isChosen(tower)) towerSet_.push_back(tower);
}

void SelectTowerPopupUIPanel::showChosenCount() { set(selectedLabel, static_cast<std::int32_t>(towerSet_.size())); }

}  // namespace Brask::Quarvel
