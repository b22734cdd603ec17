#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AttributionCallbacks.h"
#include "platform/sdk/SdkCalls.h"

namespace Platform::Sdk {

// The stand-in for the install-attribution SDK and its invite links: it is
// configured with the developer key, the invite-link template id and the
// debug flag, told the app's package identifier, then started with the key
// and the name of the scene object that takes its callbacks. Nothing leaves
// the device. One per program. Main thread only.
class AttributionSdk : public SdkCalls {
public:
    [[nodiscard]] static AttributionSdk& instance();
    static void resetForTests();

    void initSDK(const std::string& developerKey, const std::string& inviteTemplateId, bool debug);
    void setAppId(const std::string& packageIdentifier);
    // Throws EngineException before initSDK.
    void startSDK(const std::string& developerKey, const std::string& callbackObjectName);
    // The referral service listens to the SDK's callbacks.
    void subscribeCallbacks();

    [[nodiscard]] bool started() const noexcept { return started_; }
    [[nodiscard]] const std::string& callbackObjectName() const noexcept { return callbackObject_; }
    // Test hooks: what the SDK was given.
    [[nodiscard]] const std::string& developerKey() const noexcept { return developerKey_; }
    [[nodiscard]] const std::string& inviteTemplateId() const noexcept { return inviteTemplateId_; }
    [[nodiscard]] const std::string& appId() const noexcept { return appId_; }

    // A rich in-app event: its name and values, kept for tests.
    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };
    void logEvent(const std::string& name, std::map<std::string, std::string> values);
    [[nodiscard]] const std::vector<Event>& events() const noexcept { return events_; }

    static constexpr const char* kInstallIdKey = "AttributionInstallId";
    static constexpr const char* kInviteLinkBase = "https://invite.tolvenar.test/";

    // The SDK's id of this installation: made on first use and kept in the
    // device preferences, so it stays the same for a data folder. Needs an
    // engine.
    [[nodiscard]] std::string installId();

    // Makes an invite link naming this install as the inviter (the template
    // id and each parameter in its query) and hands it to `method` of the
    // scene object named `receiverObject`; only "onInviteLinkGenerated" is
    // known. False (nothing sent) before startSDK, for an unknown method or
    // when no such object with the callbacks is in the scene.
    bool generateInviteLink(const std::map<std::string, std::string>& parameters, const std::string& receiverObject,
                            const std::string& method);

    // Test and play hooks: the SDK's answers after an install, delivered to
    // the callbacks object now. False when none takes them.
    bool deliverConversionData(const std::string& json);
    bool deliverConversionDataError(const std::string& error);
    bool deliverAppOpenAttribution(const std::string& json);

private:
    [[nodiscard]] std::shared_ptr<AttributionCallbacks> callbacksOn(const std::string& objectName) const;

    std::string developerKey_;
    std::string inviteTemplateId_;
    std::string appId_;
    std::string callbackObject_;
    bool initialized_ = false;
    bool started_ = false;
    std::vector<Event> events_;
};

}  // namespace Platform::Sdk
