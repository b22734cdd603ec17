/*
 * Runs one rewarded-ad offer from request to answer. inquire stores a promise, fills the panel
 * from the player's daily limit and shows it; watch plays the advertisement, and cancel or cleanUp
 * ends the offer without one. A held promise_ means an offer is open, and each path that settles
 * it empties the slot first. Callbacks that may arrive late carry the request number they were
 * made for and are ignored once a newer request has begun.
 */
#include "game/services/ads/RequestAdPopupUIPanel.h"

#include <algorithm>

#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/popup/PanelSingleton.h"
#include "game/shell/time/CountdownFormat.h"

namespace Brask::Quarvel {

namespace {

using LumHost::UI::ActivePendingInactiveButtonState;

constexpr const char* kCountText = "timerCountdown";

// Fraction of whole for a fill, held within 0 to 1: 3 of 5 gives 0.6 and 6 of 5 gives 1. A whole
// of zero or less gives 0 instead of a division by zero.
float share(double part, double whole) {
    return whole > 0.0 ? static_cast<float>(std::clamp(part / whole, 0.0, 1.0)) : 0.0f;
}

std::string localized(const std::string& key) { return LocalizationInfoManager::getString(key); }

}  // namespace

RequestAdPopupUIPanel::RequestAdPopupUIPanel(Token) {}

const std::shared_ptr<RequestAdPopupUIPanel>& RequestAdPopupUIPanel::instance() {
    return PanelSingleton<RequestAdPopupUIPanel>::get();
}

void RequestAdPopupUIPanel::resetForTests() { PanelSingleton<RequestAdPopupUIPanel>::reset(); }

std::string RequestAdPopupUIPanel::timerFormat(const Platform::TimeSpan& remaining) {
    return countdownFormatWithDays(remaining);
}

std::string RequestAdPopupUIPanel::offerTitle(DailyLimitType type) {
    return localized("RequestAdUI_" + LumEngine::toText(type) + "_Title");
}

void RequestAdPopupUIPanel::mount(const std::shared_ptr<RequestAdPopupUIPanel>& self) {
    // Held weakly, as are the captures below, so the panel's own buttons and timer do not keep it
    // alive in a cycle.
    self_ = self;
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, cancel_, std::string("cancelButton"));
    (void)attachSubMap(self, timer_, std::string("timer"));
    (void)attachSubMap(self, current_, std::string("currentFill"));
    (void)attachSubMap(self, predict_, std::string("predictFill"));
    (void)attachSubMap(self, watch_, std::string("watchButton"));
    watch_->setCurrentState(ActivePendingInactiveButtonState::active);
    const std::weak_ptr<RequestAdPopupUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cancel();
    });
    watch_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->watch();
    });
    timer_->setTimerFormatter(&RequestAdPopupUIPanel::timerFormat);
    // "No_Boost" is written with each request: the texts are not loaded yet when the model is made.
    timer_->setTimeUpCallback([weak] {
        if (const auto popup = weak.lock()) popup->showNoBoost();
    });
}

void RequestAdPopupUIPanel::showNoBoost() { timer_->set(kCountText, localized("No_Boost")); }

LumEngine::concurrent::Future<bool> RequestAdPopupUIPanel::inquire(DailyLimitType type) {
    if (promise_) return LumEngine::concurrent::Futures::failure<bool>("Duplicated Watch Ad Request");
    const std::string name = LumEngine::toText(type);
    type_ = type;
    adOffer_ = name;
    isWatchingAd_ = false;
    promise_.emplace();
    // Taken by value into the callbacks below, which compare it with request_ to tell whether
    // their offer is still the current one.
    const std::uint64_t request = ++request_;
    const UserProfileController& profile = UserProfileController::instance();
    dailyLimit_ = profile.GetBuffedDailyLimit(type);
    set("title", offerTitle(type));
    remaining_ = profile.getDailyLimitRemaining(type);
    // With a limit of 5 and 2 remaining, 3 were watched: the text reads "3 / 5", the current fill
    // is 0.6 and the predicted fill 0.8.
    adWatched_ = dailyLimit_ - remaining_;
    if (remaining_ <= 0) {
        const std::weak_ptr<RequestAdPopupUIPanel> weak = self_;
        // While the limit is reached the predicted fill shows the part of the day left until
        // midnight: 21,600 seconds left gives 0.25.
        timer_->setTimeChangeCallback([weak](float secondsLeft) {
            if (const auto popup = weak.lock()) popup->predict_->setFill(share(secondsLeft, ADayInSeconds));
        });
        current_->setFill(0.0f);
        const double untilMidnight = SynchronizedTime::timeUntil(SynchronizedTime::endOfDay()).totalSeconds();
        predict_->setFill(share(untilMidnight, ADayInSeconds));
        timer_->start(untilMidnight);
        set("description", localized("RequestAdUI_" + name + "_LimitReached"));
        showNoBoost();
        watch_->setCurrentState(ActivePendingInactiveButtonState::inactive);
    } else {
        // A countdown started by an earlier request with no ads left would go on moving the
        // predicted fill through its callback, so it is stopped before the fills are set.
        timer_->pause();
        current_->setFill(share(adWatched_, dailyLimit_));
        predict_->setFill(share(adWatched_ + 1, dailyLimit_));
        set("description", localized("RequestAdUI_" + name + "_Description"));
        timer_->set(kCountText, std::to_string(adWatched_) + " / " + std::to_string(dailyLimit_));
        // Set before the availability callback is registered, so that a callback which runs at
        // once can still turn the button active.
        watch_->setCurrentState(ActivePendingInactiveButtonState::pending);
        const std::weak_ptr<RequestAdPopupUIPanel> weak = self_;
        AdService::OnLoadRewardedAdSuccess([weak, request] {
            const auto popup = weak.lock();
            // The number may still match after a cancel, so the promise is checked too: a closed
            // offer does not get its button switched on.
            if (popup && popup->request_ == request && popup->promise_)
                popup->watch_->setCurrentState(ActivePendingInactiveButtonState::active);
        });
    }
    // Taken before the panel shows, because whatever ends the request empties promise_.
    const auto future = promise_->future();
    showPanel();
    return future;
}

void RequestAdPopupUIPanel::watch() {
    if (!promise_ || isWatchingAd_) return;
    // Checked at the tap as well: the allowance may have run out on another road since the offer opened.
    if (UserProfileController::instance().getDailyLimitRemaining(type_) <= 0) {
        // The offer stays open with its promise unsettled; cancel or cleanUp still has to end it.
        watch_->setCurrentState(ActivePendingInactiveButtonState::inactive);
        return;
    }
    // Set before the advertisement is requested, since a request that fails at once may run the
    // completion below immediately, and that is what clears the flag.
    isWatchingAd_ = true;
    const std::weak_ptr<RequestAdPopupUIPanel> weak = self_;
    const std::uint64_t request = request_;
    AdService::GetService()->ShowRewardedAd(adOffer_).onComplete([weak, request](const auto& outcome) {
        const auto popup = weak.lock();
        // After a cancel and a new inquire, the end of the old advertisement must not clear the
        // new request's flag or answer its promise.
        if (!popup || popup->request_ != request) return;
        popup->isWatchingAd_ = false;
        // A failure or an unwatched end leaves the offer open for another try or a cancel.
        if (outcome.hasException() || !outcome.value() || !popup->promise_) return;
        popup->hidePanel();
        // Copied out and the slot emptied before resolving, so a continuation may call inquire
        // again without being refused as a duplicate.
        const auto answered = *popup->promise_;
        popup->promise_.reset();
        answered.resolve(true);
    });
}

void RequestAdPopupUIPanel::cancel() {
    if (!promise_) return;
    const auto answered = *promise_;
    // With the slot empty, a cleanUp during the close below finds nothing to reject, and the
    // caller gets false rather than "force clean up".
    promise_.reset();
    answered.resolve(false);
    cleanUpAndHide();
}

void RequestAdPopupUIPanel::cleanUp() {
    // While an advertisement plays the promise is kept, and the completion in watch answers it if
    // the advertisement is watched to its end.
    if (isWatchingAd_ || !promise_) return;
    const auto answered = *promise_;
    promise_.reset();
    answered.reject("force clean up");
}

}  // namespace Brask::Quarvel
