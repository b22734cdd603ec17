#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Future.h"

namespace Brask::Quarvel {

// The rewarded-advertisement service.
class IAdService {
public:
    virtual ~IAdService() = default;
    virtual void Init(bool testing) = 0;
    // True when the advertisement was watched to the end, false when not; a
    // failure when none could be shown.
    [[nodiscard]] virtual LumEngine::concurrent::Future<bool> ShowRewardedAd(const std::string& placement) = 0;
    // Succeeds with true once a rewarded advertisement is available; never fails.
    [[nodiscard]] virtual LumEngine::concurrent::Future<bool> GetRewardedAdLoadingProgress() = 0;
    // True once an interstitial was shown and closed; a failure when none could be shown.
    [[nodiscard]] virtual LumEngine::concurrent::Future<bool> ShowInterstitialAd() = 0;

protected:
    IAdService() = default;
    IAdService(const IAdService&) = default;
    IAdService& operator=(const IAdService&) = default;
};

// An ad service without an ad network: every advertisement succeeds at
// once (without analytics); a rewarded one is available 2 s after asking,
// on the shared scheduler's fixed-step queue.
class AdService_Dummy final : public IAdService {
public:
    static constexpr float kLoadingSeconds = 2.0f;

    void Init(bool /*testing*/) override {}
    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowRewardedAd(const std::string& placement) override;
    [[nodiscard]] LumEngine::concurrent::Future<bool> GetRewardedAdLoadingProgress() override;
    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowInterstitialAd() override;
};

// The holder of the advertisement service, made by its factory on first use.
class AdService {
public:
    using Ctor = std::function<std::shared_ptr<IAdService>()>;

    AdService() = delete;

    // Replaces the factory (the service made already is forgotten).
    static void setCtor(Ctor ctor);
    // The service, made by the factory on first use; without a factory an
    // InvalidOperationException "Ad Service Null constructor!".
    [[nodiscard]] static const std::shared_ptr<IAdService>& GetService();
    // Runs cb once the service has a rewarded advertisement; never otherwise.
    static void OnLoadRewardedAdSuccess(std::function<void()> cb);
    // Test only: the default factory, no service made.
    static void resetForTests();
};

}  // namespace Brask::Quarvel
