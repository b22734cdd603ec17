#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Promise.h"
#include "game/services/ads/AdProfile.h"
#include "game/shell/ads/AdService.h"

namespace Brask::Quarvel {

// The ad service over the ad-mediation SDK: one rewarded advertisement, one
// interstitial and one wait for availability at a time. The SDK reports
// from threads of its own: each of its events is posted to the main-thread
// executor before any promise settles or analytics runs, so every future
// settles on the main thread. Rewarded ads are reported to analytics as they
// start, end and pay. Main thread only.
class AdService_IS final : public IAdService, public std::enable_shared_from_this<AdService_IS> {
public:
    [[nodiscard]] static std::shared_ptr<AdService_IS> create(AdProfile profile);

    explicit AdService_IS(AdProfile profile) : profile_(std::move(profile)) {}

    // Initialises the SDK with the app key and listens to its events.
    void Init(bool testing) override;
    // True when watched to the reward, false when closed first; fails with
    // "Reward Ad not ready to show." when none is available or one plays, and
    // with the SDK's error (or "EMPTY ERROR") when it fails to show.
    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowRewardedAd(const std::string& offer) override;
    [[nodiscard]] LumEngine::concurrent::Future<bool> GetRewardedAdLoadingProgress() override;
    // True when the interstitial closed; "Interstitial Ad not ready to show."
    // when none is ready or one shows.
    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowInterstitialAd() override;

    [[nodiscard]] const AdProfile& profile() const noexcept { return profile_; }

private:
    using Request = std::optional<LumEngine::concurrent::Promise<bool>>;

    [[nodiscard]] static bool pending(const Request& request) { return request && !request->isCompleted(); }
    void onRewarded();
    void onClosed();
    void onAvailable();
    void onInterstitialClosed();
    void onShowFailed(std::optional<std::string> description);

    AdProfile profile_;
    Request interstitialPromise_;
    Request rewardPromise_;
    Request rewardLoadingPromise_;
};

}  // namespace Brask::Quarvel
