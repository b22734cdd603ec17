#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "framework/foundation/concurrent/Future.h"
#include "framework/host/thread/ThreadUtil.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/services/community/CommunityController.h"
#include "game/services/time/ServiceEndpoint.h"
#include "game/shell/startup/AttributionTrackerCallbacks.h"
#include "platform/SceneObject.h"
#include "platform/makers/MakersStandIn.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/web/Network.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/game/services/shop/ShopFixture.h"

namespace ServicesTest {

// The shop's fixture (a new player, the sample tables, the received-items
// queue) plus the web client, the makers' stand-in the service endpoint
// points at, and the attribution SDK started with its callbacks object and
// the community listening to it.
class CommunityFixture : public ShopFixture {
protected:
    using Makers = Platform::Makers::MakersStandIn;
    static constexpr const char* kToken = "mk-7e2a";

    CommunityFixture() {
        Platform::Network::resetForTests();
        configureLoopbackWeb();
        Brask::Quarvel::ServiceEndpoint::configure({makers->development(), makers->production(), kToken});
        callbacksObject = Platform::SceneObject::create(Brask::Quarvel::AttributionTrackerCallbacks::kObjectName);
        callbacksObject->addComponent<Brask::Quarvel::AttributionTrackerCallbacks>();
        auto& sdk = Platform::Sdk::AttributionSdk::instance();
        sdk.initSDK("devkey", "Tmpl", false);
        sdk.startSDK("devkey", Brask::Quarvel::AttributionTrackerCallbacks::kObjectName);
        community().Init();
    }
    ~CommunityFixture() override {
        Brask::Quarvel::ServiceEndpoint::configure({});
        Platform::Network::resetForTests();
        LumHost::ThreadUtil::joinAll();
    }

    static Brask::Quarvel::CommunityController& community() { return Brask::Quarvel::CommunityController::instance(); }
    static std::string ownId() { return Platform::Sdk::AttributionSdk::instance().installId(); }

    // A tap on a panel's button by its model key.
    template <class Panel>
    static void tap(const Panel& panel, const std::string& button) {
        LumHost::UI::unboxCallback(panel->get(button + ".leftClickCallback"))(LumEngine::Dynamic(), {});
    }
    static std::string shownMessage() { return confirmation()->get("message").template as<std::string>(); }
    // The open message answered, so that the next can show.
    static void answerMessage() { tap(confirmation(), "confirmButton"); }

    // The count of referrals confirmed for this install.
    void referredBy(int receivers) {
        for (int i = 0; i < receivers; ++i) makers->confirmReferral(ownId(), "friend-" + std::to_string(i));
    }
    // How many requests went to the path under "/dev".
    std::size_t sentTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& each : makers->sent()) count += each.path == "/dev" + path ? 1 : 0;
        return count;
    }

    std::unique_ptr<Makers> makers = std::make_unique<Makers>(kToken);
    std::shared_ptr<Platform::SceneObject> callbacksObject;
};

}  // namespace ServicesTest
