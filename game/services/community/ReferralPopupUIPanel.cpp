/*
 * Shows how far the referral reward has grown and announces new referrals. mount wires the buttons
 * and listens to CommunityController's counted referrals, so a new count redraws the fill and the
 * percentage through showProgress. New referrals are told on two paths: showPanel claims a count
 * fetched earlier, while the refresh button fetches a fresh one.
 */
#include "game/services/community/ReferralPopupUIPanel.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/services/community/CommunityController.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

const std::shared_ptr<ReferralPopupUIPanel>& ReferralPopupUIPanel::instance() {
    return PanelSingleton<ReferralPopupUIPanel>::get();
}

void ReferralPopupUIPanel::resetForTests() { PanelSingleton<ReferralPopupUIPanel>::reset(); }

std::string ReferralPopupUIPanel::wholePercentage(float fraction) {
    // Rounding matters because the fraction comes from float arithmetic: 1.15F - 1.0F is slightly
    // below 0.15, which cutting off would show as "14%" instead of "15%".
    return std::to_string(std::lround(static_cast<double>(fraction) * 100.0)) + "%";
}

void ReferralPopupUIPanel::mount(const std::shared_ptr<ReferralPopupUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, invite_, std::string("inviteButton"));
    (void)attachSubMap(self, cancel_, std::string("cancel"));
    (void)attachSubMap(self, refresh_, std::string("refreshButton"));
    (void)attachSubMap(self, fill_, std::string("fill"));
    invite_->setLeftClick([] { CommunityController::instance().Invite(); });
    const std::weak_ptr<ReferralPopupUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    refresh_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->OnRefreshButtonClicked();
    });
    fill_->setFill(0.0F);
    set("percentage", wholePercentage(0.0F));
    using namespace LumEngine::observable;
    reg = BulkChangeExtension::registerNewValue(
        *CommunityController::instance().invitedCount(),
        UpdatedProcedure<std::int32_t, std::int32_t>([weak](std::int32_t, std::int32_t, std::int32_t) {
            if (const auto popup = weak.lock()) popup->showProgress();
        }));
    // Draws the count as it stands at mount, without relying on the listener to report it.
    showProgress();
}

void ReferralPopupUIPanel::showProgress() {
    // The multiplier runs from 1.0 to 2.0, so taking 1 away leaves the filled share: 5 counted
    // referrals give 1.25, a fill of 0.25 and "25%".
    const float progress = std::clamp(CommunityController::instance().GetReferralRewardMultiplier() - 1.0F, 0.0F, 1.0F);
    fill_->setFill(progress);
    set("percentage", wholePercentage(progress));
}

void ReferralPopupUIPanel::tellNewReferrals(std::int32_t increase) {
    std::string message = LocalizationInfoManager::getString("Message_NewReferralReward");
    // Only the first "{0}" is replaced, 3 being its length; a translation without it is shown
    // unchanged.
    if (const auto slot = message.find("{0}"); slot != std::string::npos)
        message.replace(slot, 3, std::to_string(increase));
    ConfirmationPopupUIPanel::instance()->tellCustomMessage(message, "OK", ConfirmationAvatar::Collect);
}

void ReferralPopupUIPanel::showPanel() {
    PopupPanelElement::showPanel();
    // The top bar's red dot is for this screen: opening it lowers the dot.
    NotifyController::instance().DeactivateNotifier(kNotifier);
    // With 4 counted and 7 stored this gives 3 and the 7 becomes the counted value, so opening the
    // popup again gives -1 and tells nothing.
    const std::int32_t increase = CommunityController::instance().ClaimReferralCount();
    if (increase > 0) tellNewReferrals(increase);
}

void ReferralPopupUIPanel::OnRefreshButtonClicked() {
    if (!refresh_->interactable()) return;
    LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Connecting");
    // The rest runs from the tap, not from the answer, and a failed fetch does not shorten it.
    refresh_->setInteractable(false);
    const std::weak_ptr<LumHost::UI::ButtonElement> button = refresh_;
    // Cancels the former timer before its handle is overwritten; one still running could wake the
    // button early in the new rest.
    refreshRest_.dispatch();
    refreshRest_ = LumEngine::scheduler::SchedulerFactory::getScheduler()->addFrameTimeSchedule(kRefreshRest, [button] {
        if (const auto refresh = button.lock()) refresh->setInteractable(true);
    });
    // With overwrite the fetched count is counted at once, so no claim has to follow. The handler
    // captures nothing and needs no live panel, as tellNewReferrals is static; a difference of 0
    // or below stays silent.
    CommunityController::instance().FetchReferralCount(true).onComplete(
        [](const LumEngine::concurrent::Validation<std::int32_t>& fetched) {
            LoadingPopupUIPanel::instance()->hidePanel();
            if (fetched.hasException()) {
                Platform::Debug::logError(LumEngine::exceptionMessage(fetched.exception()));
                return;
            }
            if (fetched.value() > 0) tellNewReferrals(fetched.value());
        });
}

}  // namespace Brask::Quarvel
