#include "game/shell/startup/StartupServices.h"

#include <cstdint>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/LaterParts.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/LocalNotifications.h"

namespace Brask::Quarvel {

namespace {

constexpr const char* kOfflineReminder = "offline_reminder";

}  // namespace

void StartupServices::start(const GameSettings& settings, bool debug) {
    const auto callbacks = Platform::SceneObject::create(AttributionTrackerCallbacks::kObjectName);
    callbacks->addComponent<AttributionTrackerCallbacks>();
    Platform::Engine::current().scene().keepAcrossLoads(callbacks);

    auto& attribution = Platform::Sdk::AttributionSdk::instance();
    attribution.initSDK(settings.sdk.attributionDevKey, settings.sdk.attributionInviteTemplateId, debug);
    attribution.subscribeCallbacks();
    Platform::Sdk::LocalNotifications::instance().cancelAll();
    attribution.setAppId(settings.sdk.packageIdentifier);
    attribution.startSDK(settings.sdk.attributionDevKey, AttributionTrackerCallbacks::kObjectName);

    Platform::Sdk::AdMediationSdk::instance().init(settings.sdk.adAppKey, false);
}

void StartupServices::install() {
    StartupSteps& steps = StartupSteps::instance();
    steps.startServices = [] {
        const DevMain* const root = DevMain::instance();
        start(root != nullptr ? root->settings() : GameSettings{}, root != nullptr && root->debug);
    };
    steps.fetchReferralCount = []() -> LumEngine::concurrent::Future<std::int32_t> {
        const auto count = Platform::Sdk::AttributionSdk::instance().newReferrals();
        if (!count) return LumEngine::concurrent::Futures::failure<std::int32_t>("Offline");
        return LumEngine::concurrent::Futures::success(*count);
    };
    LaterParts& later = LaterParts::instance();
    later.cancelAllNotifications = [] { Platform::Sdk::LocalNotifications::instance().cancelAll(); };
    later.scheduleOfflineNotification = [] { Platform::Sdk::LocalNotifications::instance().schedule(kOfflineReminder); };
    later.adPause = [](bool paused) { Platform::Sdk::AdMediationSdk::instance().onApplicationPause(paused); };
}

}  // namespace Brask::Quarvel
