#pragma once

#include <memory>
#include <string>

#include "framework/foundation/delegates/Relay.h"
#include "platform/Behaviour.h"
#include "platform/sdk/AttributionCallbacks.h"

namespace Brask::Quarvel {

// Takes the attribution SDK's callbacks; the object that carries it is named
// after it, made at start-up and kept across scene loads. Each of its three
// events hands its text to its listeners, or logs that none took it. What the
// SDK sends (conversion data, links) is logged only with the root's debug.
// Main thread only.
class AttributionTrackerCallbacks final : public Platform::Behaviour, public Platform::Sdk::AttributionCallbacks {
public:
    static constexpr const char* kObjectName = "AttributionTrackerCallbacks";
    using TextEvent = LumEngine::delegates::Relay<std::string>;

    // The last one made, while it lives.
    [[nodiscard]] static std::shared_ptr<AttributionTrackerCallbacks> instance();

    [[nodiscard]] TextEvent& OnGeneratedInviteLink() noexcept { return *generatedInviteLink_; }
    [[nodiscard]] TextEvent& OnReceivedConversionData() noexcept { return *receivedConversionData_; }
    [[nodiscard]] TextEvent& OnAttibutedAppOpen() noexcept { return *attributedAppOpen_; }

    void awake() override;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    // Opens the link with the platform; only an https link, any other is logged.
    void onOpenStoreLinkGenerated(const std::string& link) override;

private:
    std::shared_ptr<TextEvent> generatedInviteLink_ = TextEvent::create();
    std::shared_ptr<TextEvent> receivedConversionData_ = TextEvent::create();
    std::shared_ptr<TextEvent> attributedAppOpen_ = TextEvent::create();
};

}  // namespace Brask::Quarvel
