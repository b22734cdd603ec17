/*
 * Stores the publisher's settings and logs events, pairing each with the common properties its
 * callback returns at that moment. Store purchases become ordinary events through sendEvent.
 */
#include "platform/sdk/PublisherAnalytics.h"

#include <utility>

namespace Platform::Sdk {

void PublisherAnalytics::configure(Settings settings) {
    // Has to precede the move of the settings, which would leave nothing reliable to describe.
    record(std::string("configure id:") + given(settings.analyticsId) + " key:" + given(settings.analyticsKey) +
           " environment:" + settings.attributionEnvironment);
    settings_ = std::move(settings);
    configured_ = true;
}

void PublisherAnalytics::setCommonPropertiesCallback(std::function<std::map<std::string, std::string>()> callback) {
    record("setCommonPropertiesCallback");
    commonProperties_ = std::move(callback);
}

void PublisherAnalytics::sendEvent(const std::string& name, nlohmann::json fields) {
    record("event " + name);
    events_.push_back({name, std::move(fields), commonProperties_ ? commonProperties_() : std::map<std::string, std::string>{}});
}

void PublisherAnalytics::sendStorePurchase(double price, const std::string& currency, const std::string& receiptData,
                                           const std::string& signature, nlohmann::json fields) {
    // These four replace caller fields of the same name. Null fields become an object here; an
    // array or a plain value makes the json library throw.
    fields["price"] = price;
    fields["currency"] = currency;
    fields["receipt"] = receiptData;
    fields["signature"] = signature;
    sendEvent("store_purchase", std::move(fields));
}

}  // namespace Platform::Sdk
