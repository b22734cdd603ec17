#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/SdkCalls.h"

namespace Platform::Sdk {

// The stand-in for the publisher's analytics SDK: configured once, asked
// for the game's common properties at every event, it records the events
// (with the properties of the moment) for tests. Nothing leaves the device.
// Main thread only.
class PublisherAnalytics : public SdkCalls {
public:
    // The SDK's settings. Keys and tokens: never recorded as they stand.
    struct Settings {
        std::string attributionAppToken;
        std::string appVersion;
        std::string bundleIdentifier;
        std::string analyticsId;
        std::string analyticsKey;
        std::string attributionEnvironment;
        std::map<std::string, std::string> attributionEventTokens;
        int gameId = 0;
        std::string apiKey;
    };

    struct Event {
        std::string name;
        nlohmann::json fields;
        std::map<std::string, std::string> commonProperties;
    };

    [[nodiscard]] static PublisherAnalytics& instance() { return SdkSlot<PublisherAnalytics>::get(); }
    static void resetForTests() { SdkSlot<PublisherAnalytics>::reset(); }

    void configure(Settings settings);
    void setCommonPropertiesCallback(std::function<std::map<std::string, std::string>()> callback);
    void sendEvent(const std::string& name, nlohmann::json fields);
    // A store purchase with its receipt's signed data and signature.
    void sendStorePurchase(double price, const std::string& currency, const std::string& receiptData,
                           const std::string& signature, nlohmann::json fields);

    [[nodiscard]] bool configured() const noexcept { return configured_; }
    [[nodiscard]] const Settings& settings() const noexcept { return settings_; }
    [[nodiscard]] const std::vector<Event>& events() const noexcept { return events_; }

private:
    Settings settings_;
    bool configured_ = false;
    std::function<std::map<std::string, std::string>()> commonProperties_;
    std::vector<Event> events_;
};

}  // namespace Platform::Sdk
