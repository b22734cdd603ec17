/*
 * Fills the boost inventory from the profile and the inventory and keeps it current. Mounting
 * wires the widgets and subscribes to the boost and purchase records; the stacks are subscribed to
 * on the first showing. Each refresh clears its sequence and adds the entries that qualify now,
 * and the bound lists turn those into rows. The purchase refresh ends in the active-boost refresh,
 * which decides between the empty and the activated view.
 */
#include "game/mine/boost/BoostInventoryUIPanel.h"

#include <fmt/format.h>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/mine/boost/BoostInventoryController.h"
#include "game/mine/boost/BoostOverviewPopupUIPanel.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/mine/root/StatesAbove.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;
using LumEngine::observable::Observable::attachSubMap;

}  // namespace

const std::shared_ptr<BoostInventoryUIPanel>& BoostInventoryUIPanel::instance() {
    return PanelSingleton<BoostInventoryUIPanel>::get();
}

void BoostInventoryUIPanel::resetForTests() { PanelSingleton<BoostInventoryUIPanel>::reset(); }

void BoostInventoryUIPanel::mount(const std::shared_ptr<BoostInventoryUIPanel>& self) {
    cancelBtn_->setLeftClick([] {
        // Without a state instance the click does nothing.
        if (const auto state = BoostInventoryState::instance()) state->PhysicalBackButton();
    });
    overviewBtn_->setLeftClick([] { BoostOverviewPopupUIPanel::instance()->showPanel(); });
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, overviewBtn_, std::string("overviewBtn"));
    (void)attachSubMap(self, scrollContent_, std::string("Content"));
    (void)attachSubMap(self, boostItemList_, std::string("ItemContent"));
    (void)attachSubMap(scrollContent_, activeBoostItemList_, std::string("Activated"));
    (void)attachSubMap(activeBoostItemList_, income_boost_, std::string("income_boost"));
    (void)attachSubMap(activeBoostItemList_, idle_boost_, std::string("idle_boost"));

    bindItemList();
    bindActiveBoostList(self);
    // The panel starts in its empty view; the refreshes below switch these parts on.
    income_boost_->setEnabled(false);
    idle_boost_->setEnabled(false);
    scrollContent_->setCurrentState(UsingActiveBoost::None);
    overviewBtn_->setEnabled(false);

    const std::weak_ptr<BoostInventoryUIPanel> weak = self;
    // Wraps a member function as a callback that holds the panel weakly, so an event arriving
    // after the panel is gone is ignored. The get() is needed because shared_ptr has no ->*
    // operator.
    const auto refresh = [weak](void (BoostInventoryUIPanel::*show)()) {
        return LumEngine::concurrent::Procedure<>([weak, show] {
            if (const auto panel = weak.lock()) (panel.get()->*show)();
        });
    };
    // Must be set before the first ShowBoostInventory, which hands it to the inventory
    // subscription.
    refreshItems_ = refresh(&BoostInventoryUIPanel::ShowBoostInventory);
    OnActiveBoostReg = onAddedOrUpdated(*UserProfileController::instance().boostMultiplierSeq,
                                        refresh(&BoostInventoryUIPanel::ShowActiveBoost));
    OnPlayerRecordReg = onAddedOrUpdated(*UserProfileController::instance().purchaseRecordSeq,
                                         refresh(&BoostInventoryUIPanel::ShowPermBoosts));
}

void BoostInventoryUIPanel::ShowBoostInventory() {
    // The inventory is followed from the first showing on: made with the
    // panel, at start-up, its views of the floors would be built while the
    // loading profile fills them.
    if (!OnBoostInventoryReg) {
        OnBoostInventoryReg = onAddedOrUpdated(*InventoryController::instance().boostInventoryItemSeq, refreshItems_);
    }
    boostItemSeq->clear();
    for (const BoostInventoryItemPtr& item : asEnumerable(*InventoryController::instance().boostInventoryItemSeq)) {
        // A stack used down to zero may still be listed in the inventory, so it is filtered here.
        if (item && item->quantityHeld > 0) boostItemSeq->add(item);
    }
}

void BoostInventoryUIPanel::ShowPermBoosts() {
    std::shared_ptr<PurchaseRecord> purchase;
    const std::int32_t idle = UserProfileController::instance().purchaseRecordSeq->tryGetContent(purchase) && purchase
                                  ? purchase->idleCashMultiplier
                                  : 0;
    // Reads the pointer that tryGetContent filled above, so it has to come after that call; with
    // no purchase record both multipliers are 0.
    const std::int32_t income = purchase ? purchase->incomeMultiplier : 0;
    // A multiplier of 1 changes nothing and gets no badge: idle 2 with income 1 shows only the
    // idle badge, as "x2".
    idle_boost_->setEnabled(idle > 1);
    if (idle > 1) idle_boost_->set("multiplier", fmt::format("x{0}", idle));
    income_boost_->setEnabled(income > 1);
    if (income > 1) income_boost_->set("multiplier", fmt::format("x{0}", income));
    ShowActiveBoost();
}

void BoostInventoryUIPanel::ShowActiveBoost() {
    activeBoostItemSeq->clear();
    // One time is taken for the whole pass, so all records are judged at the same instant. A row's
    // countdown reaching zero also leads here, which is how an ended boost leaves the list.
    const Platform::DateTime now = SynchronizedTime::now();
    for (const BoostRecordPtr& record : asEnumerable(*UserProfileController::instance().boostMultiplierSeq)) {
        if (record && record->isBoostActive(now)) activeBoostItemSeq->add(record);
    }
    std::shared_ptr<PurchaseRecord> purchase;
    const bool bought = UserProfileController::instance().purchaseRecordSeq->tryGetContent(purchase) && purchase &&
                        (purchase->idleCashMultiplier != 0 || purchase->incomeMultiplier != 0);
    // A purchase is enough by itself: no running boost but an idle multiplier of 2 still gives the
    // activated view and enables the overview button.
    const bool activated = activeBoostItemSeq->count() > 0 || bought;
    scrollContent_->setCurrentState(activated ? UsingActiveBoost::Activated : UsingActiveBoost::None);
    overviewBtn_->setEnabled(activated);
}

void BoostInventoryState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    // Refilling on each showing rebuilds the rows, so instant-cash amounts are valued again at the
    // current idle rate.
    BoostInventoryUIPanel::instance()->ShowBoostInventory();
}

void installBoostInventoryState() { installStatesAbove<BoostInventoryState>(); }

}  // namespace Brask::Quarvel
