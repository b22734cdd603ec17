/*
 * Lists the subscriptions the player currently holds. A change in the profile's purchase records
 * triggers UpdateSeq, which collects the matching store rows into subscripionInfoSeq_; the mapped
 * view sequence follows from that. The state switches between active and inactive depending on
 * whether the list has entries.
 */
#include "game/services/shop/popups/SubscriptionOverviewPopupUIPanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/boost/AddedOrUpdated.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<SubscriptionOverviewPopupUIPanel>& SubscriptionOverviewPopupUIPanel::instance() {
    return PanelSingleton<SubscriptionOverviewPopupUIPanel>::get();
}

void SubscriptionOverviewPopupUIPanel::resetForTests() { PanelSingleton<SubscriptionOverviewPopupUIPanel>::reset(); }

void SubscriptionOverviewPopupUIPanel::mount(const std::shared_ptr<SubscriptionOverviewPopupUIPanel>& self) {
    // Shared by the click handler and the purchase record listener. Neither keeps the panel alive,
    // and both do nothing once it is gone.
    const std::weak_ptr<SubscriptionOverviewPopupUIPanel> weak = self;
    cancelBtn_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, state_, std::string("State"));
    // Views are made from the rows by this mapping, so UpdateSeq only has to change the row
    // sequence.
    subscriptionList_ = LumHost::UI::UISequence<SubscriptionOverviewItem>::create(LumEngine::observable::Observable::map(
        subscripionInfoSeq_, [](const IapInfo& row) { return SubscriptionOverviewItem::create(row); }));
    (void)attachSubMap(state_, subscriptionList_, std::string("Content"));
    // The list starts empty, so this matches what UpdateSeq would choose for no rows.
    state_->setCurrentState(LumHost::UI::ActiveInactiveState::inactive);
    OnSubscriptionReg = onAddedOrUpdated(*UserProfileController::instance().purchaseRecordSeq,
                                         LumEngine::concurrent::Procedure<>([weak] {
                                             if (const auto popup = weak.lock()) popup->UpdateSeq();
                                         }));
    setEnabled(false);
}

void SubscriptionOverviewPopupUIPanel::UpdateSeq() {
    const UserProfileController& profile = UserProfileController::instance();
    const auto& storeRows = IapInfoManager::instance()->lookup();
    std::vector<IapInfo> held;
    // Only products sold for real money are considered; a row with another cost type is not
    // listed.
    for (const IapInfoManager::Row& row : storeRows[IAPCostType::USD]) {
        // Daily deliveries count by their shop category even when their reward type is something
        // else. Either kind must also be currently subscribed to, checked by product id.
        const bool subscription =
            row->rewardType == IAPRewardType::subscription || row->UIcategory == IAPUICategory::DailyDelivery;
        if (subscription && profile.IsSubscribing(row->productId)) held.push_back(*row);
    }
    // The list is rebuilt whole each time, so a subscription no longer held drops out and repeated
    // updates add no duplicates.
    subscripionInfoSeq_->clear();
    subscripionInfoSeq_->addRange(held);
    state_->setCurrentState(held.empty() ? LumHost::UI::ActiveInactiveState::inactive
                                         : LumHost::UI::ActiveInactiveState::active);
}

}  // namespace Brask::Quarvel
