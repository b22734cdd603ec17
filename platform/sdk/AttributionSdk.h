#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
    void subscribeCallbacks() { record("subscribeCallbacks"); }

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

    // New referrals since the last fetch; none while offline (the default).
    [[nodiscard]] std::optional<std::int32_t> newReferrals() const { return newReferrals_; }
    void setNewReferrals(std::optional<std::int32_t> count) { newReferrals_ = count; }

private:
    std::string developerKey_;
    std::string inviteTemplateId_;
    std::string appId_;
    std::string callbackObject_;
    bool initialized_ = false;
    bool started_ = false;
    std::optional<std::int32_t> newReferrals_;
    std::vector<Event> events_;
};

}  // namespace Platform::Sdk
