/*
 * Runs the achievement popup: it mounts the widgets, shows the sorted rows and claims one tier or
 * all reached ones. A row's claim calls back into showReceiveItemsQueue, which opens the
 * received-items popup. While claim-all runs, collecting_ holds that call back, so the rewards
 * appear together at the end.
 */
#include "game/services/achievement/AchievementUIPanel.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/camera/CameraController.h"
#include "game/profile/received/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/services/achievement/AchievementController.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

// The mine's camera scrolls with the popup closed only.
void cameraControl(bool enabled) {
    // There may be no camera, in which case there is nothing to switch.
    if (const auto camera = CameraController::instance()) camera->setEnabled(enabled);
}

}  // namespace

const std::shared_ptr<AchievementUIPanel>& AchievementUIPanel::instance() {
    return PanelSingleton<AchievementUIPanel>::get();
}

void AchievementUIPanel::resetForTests() { PanelSingleton<AchievementUIPanel>::reset(); }

void AchievementUIPanel::mount(const std::shared_ptr<AchievementUIPanel>& self) {
    const std::weak_ptr<AchievementUIPanel> weak = self;
    cancelBtn_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    claimAllAchievementBtn_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->claimAllButtonClicked();
    });
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, cancelBtn_, std::string("cancelButton"));
    (void)attachSubMap(self, achievementScroll_, std::string("achievementScroll"));
    (void)attachSubMap(achievementScroll_, achievementList_, std::string("achievementList"));
    (void)attachSubMap(self, claimAllAchievementBtn_, std::string("claimAllButton"));
    achievementList_->setSequence(achievementRows([weak] {
        if (const auto popup = weak.lock()) popup->showReceiveItemsQueue();
    }));
    // This comes after setSequence because it reads the list's rows.
    UpdateClaimAllButton();
}

void AchievementUIPanel::showPanel() {
    // Progress may have moved while the popup was hidden, so the button is brought up to date
    // before it shows.
    UpdateClaimAllButton();
    achievementScroll_->scrollToTop();
    PopupPanelElement::showPanel();
    cameraControl(false);
}

void AchievementUIPanel::hidePanel() {
    cameraControl(true);
    PopupPanelElement::hidePanel();
}

void AchievementUIPanel::UpdateClaimAllButton() {
    const auto& rows = achievementList_->sequence();
    // The order of the tests matters: a missing or empty sequence has to stop before row 0 is
    // read.
    claimAllAchievementBtn_->setInteractable(rows && rows->count() > 0 && rows->get(0)->canClaim());
}

void AchievementUIPanel::claimAllButtonClicked() {
    collecting_ = true;
    // Each claim moves one tier on, so there are never more claims than
    // unclaimed tiers; a row that does not move on cannot hold the loop.
    std::int32_t left = AchievementController::instance().unclaimedTierCount();
    // A type with tiers 1 and 2 both reached takes two rounds, as its next tier comes back as a
    // new row. The loop ends early once the front row can't be claimed.
    while (left > 0 && claimAllAchievementBtn_->interactable()) {
        // Held by value, since the claim may remove this row from the list while it is still
        // running.
        const std::shared_ptr<AchievementItemUI> first = achievementList_->sequence()->get(0);
        first->claimReward();
        --left;
        UpdateClaimAllButton();
    }
    // Must be cleared before showReceiveItemsQueue, which would otherwise return at once.
    collecting_ = false;
    UpdateClaimAllButton();
    showReceiveItemsQueue();
}

void AchievementUIPanel::showReceiveItemsQueue() {
    if (collecting_) return;
    ConfirmReceiveInventoryPopupUIPanel::instance()->ShowQueueUnattended();
    UpdateClaimAllButton();
}

}  // namespace Brask::Quarvel
