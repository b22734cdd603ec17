/*
 * Fills the boost popup from the user profile. Mounting attaches the child elements, maps the
 * sequence of active records to rows and listens to the profile's boosts. From then on data runs
 * one way: a refill copies the running records into that sequence, and the mapping makes a row
 * with a countdown for each. A countdown that ends shows the panel again, which refills it without
 * the expired boost.
 */
#include "game/mine/boost/BoostOverviewPopupUIPanel.h"

#include <fmt/format.h>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/mine/boost/BoostCountdownFormat.h"
#include "game/mine/boost/BoostInventoryUIPanel.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::asEnumerable;
using LumEngine::observable::Observable::attachSubMap;
using RecordPtr_ = std::shared_ptr<const BoostMultiplierRecord>;

}  // namespace

BoostOverviewItem::BoostOverviewItem(const RecordPtr_& record, LumEngine::concurrent::Procedure<> onEnd) {
    set("multiplier", std::to_string(record->multiplier));
    set("description", LumEngine::datastructure::LocalizationKey(record->adBoost ? "BoostOverviewUI_Ad_Boost"
                                                                                 : "BoostOverviewUI_Boost_Item")
                           .localized());
    activeBoostTimer_->setTimeUpCallback(std::move(onEnd));
    activeBoostTimer_->setTimerFormatter(boostCountdownFormatter());
    // Starts last, so the timer already has its callback and formatter however little time the
    // record has left.
    activeBoostTimer_->start(ActiveBoostItem::secondsLeft(*record));
}

std::shared_ptr<BoostOverviewItem> BoostOverviewItem::create(const RecordPtr_& record,
                                                             LumEngine::concurrent::Procedure<> onEnd) {
    // Attaching needs the shared pointer to the row, which does not exist yet inside the
    // constructor, hence this factory.
    auto row = std::make_shared<BoostOverviewItem>(record, std::move(onEnd));
    (void)attachSubMap(row, row->activeBoostTimer_, std::string("timer"));
    return row;
}

const std::shared_ptr<BoostOverviewPopupUIPanel>& BoostOverviewPopupUIPanel::instance() {
    return PanelSingleton<BoostOverviewPopupUIPanel>::get();
}

void BoostOverviewPopupUIPanel::resetForTests() { PanelSingleton<BoostOverviewPopupUIPanel>::reset(); }

void BoostOverviewPopupUIPanel::mount(const std::shared_ptr<BoostOverviewPopupUIPanel>& self) {
    // The callbacks below are stored in objects the popup itself holds; a strong pointer in them
    // would form a cycle and keep the popup alive.
    const std::weak_ptr<BoostOverviewPopupUIPanel> weak = self;
    cancelBtn_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, activeBoostItemList_, std::string("Content"));
    (void)attachSubMap(activeBoostItemList_, permBoost_, std::string("permBoost"));
    (void)attachSubMap(activeBoostItemList_, idleBoost_, std::string("idleBoost"));
    // Both purchase rows stay hidden until a fill finds a multiplier above 1.
    permBoost_->setEnabled(false);
    idleBoost_->setEnabled(false);
    activeBoostItemList_->setSequence(
        LumEngine::observable::Observable::map(activeBoostItemSeq, [weak](const RecordPtr_& record) {
            // The end of a countdown goes through showPanel, so the tutorial check applies to it
            // too.
            return BoostOverviewItem::create(record, LumEngine::concurrent::Procedure<>([weak] {
                if (const auto popup = weak.lock()) popup->showPanel();
            }));
        }));
    // Calls fill rather than showPanel: a boost added or updated in the profile refreshes the rows
    // without opening the popup.
    OnActiveBoostReg = onAddedOrUpdated(*UserProfileController::instance().boostMultiplierSeq,
                                        LumEngine::concurrent::Procedure<>([weak] {
                                            if (const auto popup = weak.lock()) popup->fill();
                                        }));
}

void BoostOverviewPopupUIPanel::showPanel() {
    if (GameForShell::instance().tutorialActive()) return;
    // A finished countdown can call this while the popup is open; then only the refill runs.
    if (!enabled()) PopupPanelElement::showPanel();
    fill();
}

void BoostOverviewPopupUIPanel::fill() {
    std::shared_ptr<PurchaseRecord> purchase;
    // With no purchase record the pointer stays null, both multipliers count as 0 and both rows
    // are hidden.
    static_cast<void>(UserProfileController::instance().purchaseRecordSeq->tryGetContent(purchase));
    const std::int32_t idle = purchase ? purchase->idleCashMultiplier : 0;
    const std::int32_t income = purchase ? purchase->incomeMultiplier : 0;
    // A multiplier of 1 changes nothing, so a row needs at least 2: 2 shows "2", while 1 and 0
    // hide it.
    idleBoost_->setEnabled(idle > 1);
    if (idle > 1) idleBoost_->set("multiplier", std::to_string(idle));
    permBoost_->setEnabled(income > 1);
    if (income > 1) permBoost_->set("multiplier", std::to_string(income));
    // Rebuilt from empty, so ended boosts drop out and repeated fills add no duplicates.
    activeBoostItemSeq->clear();
    // Read once, so all records are judged against the same moment.
    const Platform::DateTime now = SynchronizedTime::now();
    for (const RecordPtr_& record : asEnumerable(*UserProfileController::instance().boostMultiplierSeq)) {
        if (record && record->isBoostActive(now)) activeBoostItemSeq->add(record);
    }
}

}  // namespace Brask::Quarvel
