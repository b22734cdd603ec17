/*
 * Bridges the event-driven mediation SDK to futures that settle on the main thread. Init wires the
 * SDK's listeners to the on... handlers, and each Show call stores a promise that a later event
 * settles. A slot counts as busy while its promise is unsettled, so a settled one may stay in
 * place until the next request replaces it. The first event to reach a rewarded promise decides
 * its result, and later ones find it completed and do nothing.
 */
#include "game/services/ads/AdService_IS.h"

#include <utility>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/thread/ThreadUtil.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/shell/flow/DevMain.h"
#include "platform/sdk/AdMediationSdk.h"

namespace Brask::Quarvel {

namespace {

using LumEngine::concurrent::Future;
using LumEngine::concurrent::Futures;
using LumEngine::concurrent::Promise;
using Platform::Sdk::AdMediationSdk;

}  // namespace

std::shared_ptr<AdService_IS> AdService_IS::create(AdProfile profile) {
    return std::make_shared<AdService_IS>(std::move(profile));
}

void AdService_IS::Init(bool testing) {
    AdMediationSdk& sdk = AdMediationSdk::instance();
    sdk.init(profile_.appId, testing);
    const DevMain* const root = DevMain::instance();
    const bool debug = root != nullptr && root->debug;
    sdk.setAdaptersDebug(debug);
    if (debug) sdk.validateIntegration();
    // Listeners hold the service weakly, so the SDK does not keep it alive and events after its
    // end are dropped. The service must already be owned by a shared_ptr here, or the weak pointer
    // is empty and no event arrives.
    const std::weak_ptr<AdService_IS> weak = weak_from_this();
    // The service is only ever locked on the main thread.
    const auto post = [weak](void (AdService_IS::*step)()) {
        return [weak, step] {
            LumHost::ThreadUtil::executeInMainThread([weak, step] {
                if (const auto self = weak.lock()) ((*self).*step)();
            });
        };
    };
    // The order is rewarded, closed, show failed, availability, interstitial closed. Several share
    // one signature, so the compiler would not notice a swap.
    sdk.setListeners({post(&AdService_IS::onRewarded), post(&AdService_IS::onClosed),
                      [weak](std::optional<std::string> description) {
                          LumHost::ThreadUtil::executeInMainThread([weak, description] {
                              if (const auto self = weak.lock()) self->onShowFailed(description);
                          });
                      },
                      [post](bool available) {
                          if (available) post(&AdService_IS::onAvailable)();
                      },
                      post(&AdService_IS::onInterstitialClosed)});
}

void AdService_IS::onRewarded() {
    if (pending(rewardPromise_)) rewardPromise_->resolve(true);
}

// A close after the reward changes nothing, as the promise already holds true. A close with no
// reward before it gives false.
void AdService_IS::onClosed() {
    if (pending(rewardPromise_)) rewardPromise_->resolve(false);
}

void AdService_IS::onShowFailed(std::optional<std::string> description) {
    if (pending(rewardPromise_)) rewardPromise_->reject(description ? *description : std::string("EMPTY ERROR"));
}

void AdService_IS::onAvailable() {
    if (!pending(rewardLoadingPromise_)) return;
    // The slot is emptied before the promise resolves, so a continuation that asks for loading
    // progress again gets a fresh wait instead of the one being settled.
    const Promise<bool> waiting = *rewardLoadingPromise_;
    rewardLoadingPromise_.reset();
    waiting.resolve(true);
}

void AdService_IS::onInterstitialClosed() {
    if (pending(interstitialPromise_)) interstitialPromise_->resolve(true);
}

Future<bool> AdService_IS::ShowRewardedAd(const std::string& offer) {
    AdMediationSdk& sdk = AdMediationSdk::instance();
    if (!sdk.isRewardedVideoAvailable() || pending(rewardPromise_))
        return Futures::failure<bool>("Reward Ad not ready to show.");
    // The promise must be in place before the SDK is told to show, since the handlers drop events
    // that find no pending promise.
    rewardPromise_ = Promise<bool>();
    const Future<bool> shown = rewardPromise_->future();
    AnalyticsController::instance().SendStartEndAdEvent(offer, true);
    // Runs for both true and false: an early close sends ad_start and ad_end, a full watch adds
    // the watched event. A failed show sends neither of the last two.
    shown.onSuccess([offer](const bool& watched) {
        AnalyticsController& analytics = AnalyticsController::instance();
        analytics.SendStartEndAdEvent(offer, false);
        if (watched) analytics.SendWatchedAdEvent(offer);
    });
    sdk.showRewardedVideo(offer);
    return shown;
}

Future<bool> AdService_IS::GetRewardedAdLoadingProgress() {
    if (AdMediationSdk::instance().isRewardedVideoAvailable()) return Futures::success(true);
    // Callers that ask while a wait is open share its promise, and one availability event answers
    // them all.
    if (!pending(rewardLoadingPromise_)) rewardLoadingPromise_ = Promise<bool>();
    return rewardLoadingPromise_->future();
}

Future<bool> AdService_IS::ShowInterstitialAd() {
    AdMediationSdk& sdk = AdMediationSdk::instance();
    if (!sdk.isInterstitialReady() || pending(interstitialPromise_))
        return Futures::failure<bool>("Interstitial Ad not ready to show.");
    interstitialPromise_ = Promise<bool>();
    sdk.showInterstitial();
    return interstitialPromise_->future();
}

}  // namespace Brask::Quarvel
