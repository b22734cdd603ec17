#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/SdkCalls.h"

namespace Platform::Sdk {

// The stand-in for the ad-mediation SDK: initialised with its app key (8
// hexadecimal digits) and the testing flag, told of app pauses, asked for
// rewarded and interstitial advertisements. It has none until a test (or the
// play command) makes one available; what a shown advertisement does is
// decided by the test hooks, which raise the SDK's events on the thread that
// calls them, as the real SDK raises them on threads of its own. One per
// program. The calls record on the main thread; the hooks run on any.
class AdMediationSdk : public SdkCalls {
public:
    // The SDK's events. A listener runs on the thread that raised it.
    struct Listeners {
        std::function<void()> rewarded;
        std::function<void()> closed;
        // The SDK's error description; none when it gives no error.
        std::function<void(std::optional<std::string>)> showFailed;
        std::function<void(bool available)> availabilityChanged;
        std::function<void()> interstitialClosed;
    };

    [[nodiscard]] static AdMediationSdk& instance();
    static void resetForTests();

    void init(const std::string& appKey, bool testing);
    void onApplicationPause(bool paused) { record(paused ? "pause" : "resume"); }
    void setAdaptersDebug(bool on) { record(std::string("adaptersDebug ") + (on ? "True" : "False")); }
    void validateIntegration() { record("validateIntegration"); }
    // Replaces the listeners.
    void setListeners(Listeners listeners);

    [[nodiscard]] bool isRewardedVideoAvailable() const;
    // Marks the rewarded advertisement of that placement shown; its outcome
    // comes from the hooks.
    void showRewardedVideo(const std::string& placement);
    [[nodiscard]] bool isInterstitialReady() const;
    void showInterstitial();

    [[nodiscard]] bool initialized() const noexcept { return initialized_; }
    // Test hook: the key it was given.
    [[nodiscard]] const std::string& appKey() const noexcept { return appKey_; }

    // Test hooks, any thread. A change of rewarded availability raises
    // availabilityChanged; `showing` is a shown advertisement not yet closed.
    void setRewardedAvailable(bool available);
    void setInterstitialReady(bool ready);
    [[nodiscard]] bool rewardedShowing() const;
    // The placement of the rewarded advertisement shown; none while none is.
    [[nodiscard]] std::optional<std::string> shownPlacement() const;
    [[nodiscard]] bool interstitialShowing() const;
    // The shown advertisement's events: the reward, the close (which ends the
    // showing), a failed show (which ends it too), the interstitial's close.
    void raiseRewarded();
    void raiseClosed();
    void raiseShowFailed(std::optional<std::string> description);
    void raiseInterstitialClosed();

private:
    [[nodiscard]] Listeners listeners() const;

    mutable std::mutex mutex_;
    Listeners listeners_;
    std::string appKey_;
    bool initialized_ = false;
    bool rewardedAvailable_ = false;
    bool interstitialReady_ = false;
    bool rewardedShowing_ = false;
    std::string placement_;
    bool interstitialShowing_ = false;
};

}  // namespace Platform::Sdk
