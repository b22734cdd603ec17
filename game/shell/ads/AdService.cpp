#include "game/shell/ads/AdService.h"

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"

namespace Brask::Quarvel {
namespace {

struct Holder {
    AdService::Ctor ctor;
    std::shared_ptr<IAdService> service;
};

Holder& holder() {
    static LumEngine::NoDestructor<Holder> held;
    return *held;
}

}  // namespace

LumEngine::concurrent::Future<bool> ScriptedAdService::ShowRewardedAd(const std::string& placement) {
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

LumEngine::concurrent::Future<bool> ScriptedAdService::GetRewardedAdLoadingProgress() {
    if (!loading_) return LumEngine::concurrent::Futures::success(true);
    const LumEngine::concurrent::Promise<bool> wait;
    loadingWaits_.push_back(wait);
    return wait.future();
}

LumEngine::concurrent::Future<bool> ScriptedAdService::ShowInterstitialAd() {
    return LumEngine::concurrent::Futures::success(true);
}

void ScriptedAdService::setLoading(bool loading) {
    loading_ = loading;
    if (loading) return;
    const auto waits = std::move(loadingWaits_);
    loadingWaits_.clear();
    for (const auto& wait : waits) wait.resolve(true);
}

bool ScriptedAdService::finish(AdAnswer answer) {
    if (playing_.empty()) return false;
    const auto promise = playing_.front();
    playing_.pop_front();
    complete(promise, answer);
    return true;
}

void ScriptedAdService::complete(const LumEngine::concurrent::Promise<bool>& promise, AdAnswer answer) {
    if (answer == AdAnswer::Failure) {
        promise.reject("No Ad Available");
    } else {
        promise.resolve(answer == AdAnswer::Watched);
    }
}

LumEngine::concurrent::Future<bool> AdService_Dummy::ShowRewardedAd(const std::string& /*placement*/) {
    return LumEngine::concurrent::Futures::success(true);
}

LumEngine::concurrent::Future<bool> AdService_Dummy::GetRewardedAdLoadingProgress() {
    const LumEngine::concurrent::Promise<bool> loaded;
    (void)LumEngine::scheduler::SchedulerFactory::getScheduler()->addFixTimeSchedule(kLoadingSeconds,
                                                                                     [loaded] { loaded.resolve(true); });
    return loaded.future();
}

LumEngine::concurrent::Future<bool> AdService_Dummy::ShowInterstitialAd() {
    return LumEngine::concurrent::Futures::success(true);
}

void AdService::setCtor(Ctor ctor) {
    holder().ctor = std::move(ctor);
    holder().service.reset();
}

const std::shared_ptr<IAdService>& AdService::GetService() {
    Holder& held = holder();
    if (!held.service) held.service = held.ctor ? held.ctor() : std::make_shared<ScriptedAdService>();
    return held.service;
}

void AdService::OnLoadRewardedAdSuccess(std::function<void()> cb) {
    GetService()->GetRewardedAdLoadingProgress().onSuccess([cb = std::move(cb)](const bool&) {
        if (cb) cb();
    });
}

void AdService::resetForTests() {
    holder().ctor = nullptr;
    holder().service.reset();
}

}  // namespace Brask::Quarvel
