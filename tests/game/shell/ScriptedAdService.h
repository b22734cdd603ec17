#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "game/shell/ads/AdService.h"

namespace Brask::Quarvel {

// How a scripted advertisement ends.
enum class AdAnswer { Watched, NotWatched, Failure };

// An advertisement service for tests: each request takes the next scripted
// answer; without one it plays until `finish` ends it. Main thread only.
class ScriptedAdService final : public IAdService {
public:
    void Init(bool testing) override { testing_ = testing; }

    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowRewardedAd(const std::string& placement) override {
        placements_.push_back(placement);
        const LumEngine::concurrent::Promise<bool> promise;
        if (script_.empty()) {
            playing_.push_back(promise);
        } else {
            const AdAnswer answer = script_.front();
            script_.pop_front();
            complete(promise, answer);
        }
        return promise.future();
    }

    // Available at once unless held back with `setLoading(true)`.
    [[nodiscard]] LumEngine::concurrent::Future<bool> GetRewardedAdLoadingProgress() override {
        if (!loading_) return LumEngine::concurrent::Futures::success(true);
        const LumEngine::concurrent::Promise<bool> wait;
        loadingWaits_.push_back(wait);
        return wait.future();
    }

    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowInterstitialAd() override {
        return LumEngine::concurrent::Futures::success(true);
    }

    // While loading, `GetRewardedAdLoadingProgress` waits; ending it answers the waits.
    void setLoading(bool loading) {
        loading_ = loading;
        if (loading) return;
        const auto waits = std::move(loadingWaits_);
        loadingWaits_.clear();
        for (const auto& wait : waits) wait.resolve(true);
    }

    // Answers for the next requests, in order.
    void script(std::vector<AdAnswer> answers) { script_.insert(script_.end(), answers.begin(), answers.end()); }

    // Ends the oldest playing advertisement; false when none plays.
    bool finish(AdAnswer answer) {
        if (playing_.empty()) return false;
        const auto promise = playing_.front();
        playing_.pop_front();
        complete(promise, answer);
        return true;
    }

    [[nodiscard]] const std::vector<std::string>& placements() const noexcept { return placements_; }
    [[nodiscard]] std::size_t playing() const noexcept { return playing_.size(); }
    [[nodiscard]] bool testing() const noexcept { return testing_; }

private:
    static void complete(const LumEngine::concurrent::Promise<bool>& promise, AdAnswer answer) {
        if (answer == AdAnswer::Failure) {
            promise.reject("No Ad Available");
        } else {
            promise.resolve(answer == AdAnswer::Watched);
        }
    }

    std::deque<AdAnswer> script_;
    std::deque<LumEngine::concurrent::Promise<bool>> playing_;
    std::vector<std::string> placements_;
    std::vector<LumEngine::concurrent::Promise<bool>> loadingWaits_;
    bool loading_ = false;
    bool testing_ = false;
};

}  // namespace Brask::Quarvel

namespace ShellTest {

// The game's advertisements answered by a fresh scripted service, as the
// shell's tests expect where no ad network is wired.
inline void useScriptedAds() {
    Brask::Quarvel::AdService::setCtor([] { return std::make_shared<Brask::Quarvel::ScriptedAdService>(); });
}

}  // namespace ShellTest
