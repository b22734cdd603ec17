#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Promise.h"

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

// How a scripted advertisement ends.
enum class AdAnswer { Watched, NotWatched, Failure };

// The advertisement service on this machine, where no ad network is: each
// request takes the next scripted answer; without one it plays until
// `finish` ends it. Main thread only.
class ScriptedAdService final : public IAdService {
public:
    void Init(bool testing) override { testing_ = testing; }
    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowRewardedAd(const std::string& placement) override;
    // Available at once unless held back with `setLoading(true)`.
    [[nodiscard]] LumEngine::concurrent::Future<bool> GetRewardedAdLoadingProgress() override;
    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowInterstitialAd() override;

    // While loading, `GetRewardedAdLoadingProgress` waits; ending it answers the waits.
    void setLoading(bool loading);

    // Answers for the next requests, in order.
    void script(std::vector<AdAnswer> answers) { script_.insert(script_.end(), answers.begin(), answers.end()); }
    // Ends the oldest playing advertisement; false when none plays.
    bool finish(AdAnswer answer);

    [[nodiscard]] const std::vector<std::string>& placements() const noexcept { return placements_; }
    [[nodiscard]] std::size_t playing() const noexcept { return playing_.size(); }
    [[nodiscard]] bool testing() const noexcept { return testing_; }

private:
    static void complete(const LumEngine::concurrent::Promise<bool>& promise, AdAnswer answer);

    std::deque<AdAnswer> script_;
    std::deque<LumEngine::concurrent::Promise<bool>> playing_;
    std::vector<std::string> placements_;
    std::vector<LumEngine::concurrent::Promise<bool>> loadingWaits_;
    bool loading_ = false;
    bool testing_ = false;
};

// The holder of the advertisement service, made by its factory on first use.
class AdService {
public:
    using Ctor = std::function<std::shared_ptr<IAdService>()>;

    AdService() = delete;

    // Replaces the factory (the service made already is forgotten).
    static void setCtor(Ctor ctor);
    // The service; a ScriptedAdService unless a factory was set.
    [[nodiscard]] static const std::shared_ptr<IAdService>& GetService();
    // Runs cb once the service has a rewarded advertisement; never otherwise.
    static void OnLoadRewardedAdSuccess(std::function<void()> cb);
    // Test only: the default factory, no service made.
    static void resetForTests();
};

}  // namespace Brask::Quarvel
