/*
 * Drives the return panel from accrual to payment. Showing it brings the current world's account
 * up to date, fills the texts and asks for a rewarded ad; a loaded ad enables the doubling button,
 * and the watched ad switches the panel to its doubled state. Either collect button then pays
 * through IdleCashController and returns to the mine. mount must come before the first showPanel,
 * since it sets the weak self-reference that the ad callbacks use.
 */
#include "game/mine/idle/IdleCashGainUIPanel.h"

#include <fmt/format.h>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/idle/IdleCashController.h"
#include "game/mine/idle/SoftCurrencyFlyIn.h"
#include "game/mine/root/ClosingButtons.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/ads/RewardedAd.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

namespace {

void backToTheMine() { DevStateMachine::instance().goToState(TzState::Quarvel_Battle); }

}  // namespace

const std::shared_ptr<IdleCashGainUIPanel>& IdleCashGainUIPanel::instance() {
    return PanelSingleton<IdleCashGainUIPanel>::get();
}

void IdleCashGainUIPanel::resetForTests() { PanelSingleton<IdleCashGainUIPanel>::reset(); }

void IdleCashGainUIPanel::mount(const std::shared_ptr<IdleCashGainUIPanel>& self) {
    // Kept weak, because a strong pointer to itself would keep the panel alive for good.
    self_ = self;
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, idleCashState_, std::string("idleCashState"));
    (void)attachSubMap(idleCashState_, doubleReward_, std::string("doubleRewardBtn"));
    (void)attachSubMap(idleCashState_, collectBtn_, std::string("collect"));
    (void)attachSubMap(idleCashState_, doubleCollectBtn_, std::string("doubleCollectBtn"));
    collectBtn_->setLeftClick([] { collect(false); });
    doubleCollectBtn_->setLeftClick([] { collect(true); });
    // The panel owns this button, so a strong capture in its click handler would form an ownership
    // cycle.
    const std::weak_ptr<IdleCashGainUIPanel> weak = self;
    doubleReward_->setLeftClick([weak] {
        if (const auto panel = weak.lock()) panel->watchAdToDouble();
    });
    doubleReward_->setCurrentState(ActiveInactiveState::inactive);
    idleCashState_->setCurrentState(IdleCashPanelState::normalIdleCash);
}

void IdleCashGainUIPanel::showPanel() {
    // An ad watched on an earlier showing may have left the doubled state behind.
    idleCashState_->setCurrentState(IdleCashPanelState::normalIdleCash);
    auto& idle = IdleCashController::instance();
    const std::string world = QuarvelController::mapID();
    // Must precede the reads below, which take savedIdleCash from the accrued record. It also
    // throws for a world the profile does not hold, so the record is used without a null check.
    idle.UpdateSavedIdleCash(world);
    const RecordPtr<WorldRecord> record = UserProfileController::instance().GetWorldRecord(world);
    idleCashGain_ = record->savedIdleCash;
    if (idleCashGain_.IsZero()) {
        UIPanelElement::showPanel();
        backToTheMine();
        return;
    }
    if (idleCashGain_ < BigIntFloat::Zero()) {
        UIPanelElement::showPanel();
        backToTheMine();
        ConfirmationTimeMismatchPopupUIPanel::instance()->showPanel();
        return;
    }
    // Applies the same lasting multipliers as CollectIdleCash, so that the text matches the
    // payment. An account of 100 with a multiplier of 1.5 shows 150, and 300 as the doubled
    // amount.
    idleCashGain_ = idleCashGain_ * BigIntFloat(idle.GetAllNonBoostMultiplier());
    idleCashState_->set("idleCashGain", idleCashGain_.toString());
    idleCashState_->set("doubleIdleCash", (idleCashGain_ * BigIntFloat(2)).toString());
    idleCashState_->set("duration", durationText(SynchronizedTime::now() - record->lastCollected));
    // The doubling button stays inactive until an ad has loaded; the callback may come late, hence
    // the weak pointer.
    doubleReward_->setCurrentState(ActiveInactiveState::inactive);
    const std::weak_ptr<IdleCashGainUIPanel> weak = self_;
    AdService::OnLoadRewardedAdSuccess([weak] {
        if (const auto panel = weak.lock()) panel->doubleReward_->setCurrentState(ActiveInactiveState::active);
    });
    // Shown once its texts are filled: the screen never reads their templates.
    UIPanelElement::showPanel();
}

// Totals are cut to whole units and the smaller remainder is dropped: 26 h 30 min gives 1 whole
// day and an hours part of 2, so "1 d 2 h". 90 minutes give "1 h 30 m", and 45 seconds give "0 m
// 45 s".
std::string IdleCashGainUIPanel::durationText(Platform::TimeSpan away) {
    const auto days = static_cast<std::int64_t>(away.totalDays());
    if (days >= 1) return fmt::format("{0} d {1} h", days, away.hours());
    const auto hours = static_cast<std::int64_t>(away.totalHours());
    if (hours >= 1) return fmt::format("{0} h {1} m", hours, away.minutes());
    return fmt::format("{0} m {1} s", static_cast<std::int64_t>(away.totalMinutes()), away.seconds());
}

// Pays from the world's account; idleCashGain_ serves only for display and is not passed on.
void IdleCashGainUIPanel::collect(bool doubled) {
    IdleCashController::instance().CollectIdleCash(QuarvelController::mapID(), doubled);
    playSoftCurrencyFlyIn();
    backToTheMine();
}

// The ad pays nothing by itself: its callback changes the panel's state, and the money waits for
// the doubled collect button.
void IdleCashGainUIPanel::watchAdToDouble() {
    const std::weak_ptr<IdleCashGainUIPanel> weak = self_;
    showRewardedAd("Double Idle Cash", [weak] {
        if (const auto panel = weak.lock()) panel->idleCashState_->setCurrentState(IdleCashPanelState::doubleIdleCash);
    });
}

const std::shared_ptr<ConfirmationTimeMismatchPopupUIPanel>& ConfirmationTimeMismatchPopupUIPanel::instance() {
    return PanelSingleton<ConfirmationTimeMismatchPopupUIPanel>::get();
}

void ConfirmationTimeMismatchPopupUIPanel::resetForTests() { PanelSingleton<ConfirmationTimeMismatchPopupUIPanel>::reset(); }

void ConfirmationTimeMismatchPopupUIPanel::mount(const std::shared_ptr<ConfirmationTimeMismatchPopupUIPanel>& self) {
    buttons_ = mountClosingButtons(self, {"confirmButton", "cancelButton"});
}

}  // namespace Brask::Quarvel
