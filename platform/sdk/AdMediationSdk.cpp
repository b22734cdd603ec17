/*
 * Simulates an advertisement's life with a few flags: availability is set by the hooks, showing an
 * advertisement raises its showing flag, and the closing or failure hooks lower it. mutex_ guards
 * those flags, the placement and the listeners. Events are raised after the lock is released,
 * through a copy of the listeners, so a listener may call back into this object.
 */
#include "platform/sdk/AdMediationSdk.h"

#include <utility>

namespace Platform::Sdk {

AdMediationSdk& AdMediationSdk::instance() { return SdkSlot<AdMediationSdk>::get(); }
void AdMediationSdk::resetForTests() { SdkSlot<AdMediationSdk>::reset(); }

void AdMediationSdk::init(const std::string& appKey, bool testing) {
    appKey_ = appKey;
    initialized_ = true;
    record(std::string("init key:") + given(appKey) + " testing:" + (testing ? "True" : "False"));
}

void AdMediationSdk::setListeners(Listeners listeners) {
    const std::scoped_lock lock(mutex_);
    listeners_ = std::move(listeners);
}

// Returns a copy, so a listener being run stays valid even if setListeners replaces the set
// meanwhile.
AdMediationSdk::Listeners AdMediationSdk::listeners() const {
    const std::scoped_lock lock(mutex_);
    return listeners_;
}

bool AdMediationSdk::isRewardedVideoAvailable() const {
    const std::scoped_lock lock(mutex_);
    // An advertisement on screen hides availability without clearing it, so closing makes the next
    // one available at once.
    return rewardedAvailable_ && !rewardedShowing_;
}

void AdMediationSdk::showRewardedVideo(const std::string& placement) {
    record("showRewardedVideo");
    const std::scoped_lock lock(mutex_);
    rewardedShowing_ = true;
    placement_ = placement;
}

bool AdMediationSdk::isInterstitialReady() const {
    const std::scoped_lock lock(mutex_);
    return interstitialReady_ && !interstitialShowing_;
}

void AdMediationSdk::showInterstitial() {
    record("showInterstitial");
    const std::scoped_lock lock(mutex_);
    interstitialShowing_ = true;
}

void AdMediationSdk::setRewardedAvailable(bool available) {
    {
        const std::scoped_lock lock(mutex_);
        // Setting the same value again raises no event.
        if (rewardedAvailable_ == available) return;
        rewardedAvailable_ = available;
    }
    if (const auto changed = listeners().availabilityChanged) changed(available);
}

void AdMediationSdk::setInterstitialReady(bool ready) {
    const std::scoped_lock lock(mutex_);
    interstitialReady_ = ready;
}

bool AdMediationSdk::rewardedShowing() const {
    const std::scoped_lock lock(mutex_);
    return rewardedShowing_;
}

std::optional<std::string> AdMediationSdk::shownPlacement() const {
    const std::scoped_lock lock(mutex_);
    // placement_ keeps its last value after a close, so the showing flag decides whether it
    // counts.
    return rewardedShowing_ ? std::optional(placement_) : std::nullopt;
}

bool AdMediationSdk::interstitialShowing() const {
    const std::scoped_lock lock(mutex_);
    return interstitialShowing_;
}

// The reward does not end the showing; raiseClosed does that separately.
void AdMediationSdk::raiseRewarded() {
    if (const auto rewarded = listeners().rewarded) rewarded();
}

void AdMediationSdk::raiseClosed() {
    {
        const std::scoped_lock lock(mutex_);
        // Lowered before the event, so a closed listener already sees the advertisement gone and
        // can show another.
        rewardedShowing_ = false;
    }
    if (const auto closed = listeners().closed) closed();
}

void AdMediationSdk::raiseShowFailed(std::optional<std::string> description) {
    {
        const std::scoped_lock lock(mutex_);
        rewardedShowing_ = false;
    }
    if (const auto failed = listeners().showFailed) failed(std::move(description));
}

void AdMediationSdk::raiseInterstitialClosed() {
    {
        const std::scoped_lock lock(mutex_);
        interstitialShowing_ = false;
    }
    if (const auto closed = listeners().interstitialClosed) closed();
}

}  // namespace Platform::Sdk
