/*
 * Keeps one factory and the one service it makes, and supplies a dummy service that needs no ad
 * network. GetService() builds the service on the first request, so setCtor() has to come before
 * it.
 */
#include "game/shell/ads/AdService.h"

#include "framework/foundation/LumException.h"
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

LumEngine::concurrent::Future<bool> AdService_Dummy::ShowRewardedAd(const std::string& /*placement*/) {
    return LumEngine::concurrent::Futures::success(true);
}

LumEngine::concurrent::Future<bool> AdService_Dummy::GetRewardedAdLoadingProgress() {
    // The callback's copy of the promise shares its outcome with the future returned below, so it
    // can resolve after this function has returned.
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
    // Makes the next GetService() use the new factory; whoever copied the old pointer keeps the
    // old service alive.
    holder().service.reset();
}

// Returns a reference to the slot itself, which setCtor() empties; a caller that keeps the service
// should copy the pointer.
const std::shared_ptr<IAdService>& AdService::GetService() {
    Holder& held = holder();
    if (!held.service) {
        if (!held.ctor) throw LumEngine::InvalidOperationException("Ad Service Null constructor!");
        held.service = held.ctor();
    }
    return held.service;
}

void AdService::OnLoadRewardedAdSuccess(std::function<void()> cb) {
    // The value is ignored, success alone counts. An empty cb is allowed.
    GetService()->GetRewardedAdLoadingProgress().onSuccess([cb = std::move(cb)](const bool&) {
        if (cb) cb();
    });
}

void AdService::resetForTests() {
    // Leaves no factory, so GetService() throws until setCtor() is called again.
    holder().ctor = nullptr;
    holder().service.reset();
}

}  // namespace Brask::Quarvel
