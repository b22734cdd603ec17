/*
 * Starts the outside services in a fixed order: the callbacks object, the community listeners, the
 * attribution SDK, then the ad service. start reads the stored ad service maker when it runs, so
 * setAdServiceMaker has to be called earlier to have an effect.
 */
#include "game/shell/startup/StartupServices.h"

#include <utility>

#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/startup/StartupSteps.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AttributionSdk.h"

namespace Brask::Quarvel {

namespace {

// A local static, so it exists whenever it is first asked for; it stays empty until a maker is
// set.
StartupServices::AdServiceMaker& adServiceMaker() {
    static StartupServices::AdServiceMaker maker;
    return maker;
}

}  // namespace

void StartupServices::setAdServiceMaker(AdServiceMaker maker) { adServiceMaker() = std::move(maker); }

void StartupServices::start(const GameSettings& settings, bool debug) {
    // Must come before initCommunity, which puts its listeners on this object. It is kept across
    // loads because the battle scene is loaded later.
    const auto callbacks = Platform::SceneObject::create(AttributionTrackerCallbacks::kObjectName);
    callbacks->addComponent<AttributionTrackerCallbacks>();
    Platform::Engine::current().scene().keepAcrossLoads(callbacks);
    StartupSteps::instance().initCommunity();

    auto& attribution = Platform::Sdk::AttributionSdk::instance();
    attribution.initSDK(settings.sdk.attributionDevKey, settings.sdk.attributionInviteTemplateId, debug);
    attribution.subscribeCallbacks();
    GameForShell::instance().cancelAllNotifications();
    attribution.setAppId(settings.sdk.packageIdentifier);
    attribution.startSDK(settings.sdk.attributionDevKey, AttributionTrackerCallbacks::kObjectName);

    // Both are captured by copy, since settings may be a temporary that ends with this call.
    if (const AdServiceMaker& maker = adServiceMaker())
        AdService::setCtor([maker, settings] { return maker(settings); });
    AdService::GetService()->Init(false);
}

void StartupServices::start() {
    const DevMain* const root = DevMain::instance();
    start(root != nullptr ? root->settings() : GameSettings{}, root != nullptr && root->debug);
}

}  // namespace Brask::Quarvel
