#include "platform/sdk/AttributionSdk.h"

#include <utility>

#include "platform/EngineException.h"

namespace Platform::Sdk {

AttributionSdk& AttributionSdk::instance() { return SdkSlot<AttributionSdk>::get(); }
void AttributionSdk::resetForTests() { SdkSlot<AttributionSdk>::reset(); }

void AttributionSdk::initSDK(const std::string& developerKey, const std::string& inviteTemplateId, bool debug) {
    developerKey_ = developerKey;
    inviteTemplateId_ = inviteTemplateId;
    initialized_ = true;
    record(std::string("initSDK key:") + given(developerKey) + " template:" + given(inviteTemplateId) +
           " debug:" + (debug ? "True" : "False"));
}

void AttributionSdk::setAppId(const std::string& packageIdentifier) {
    appId_ = packageIdentifier;
    record("setAppId " + packageIdentifier);
}

void AttributionSdk::startSDK(const std::string& developerKey, const std::string& callbackObjectName) {
    if (!initialized_) throw EngineException("The attribution SDK was started before initSDK");
    developerKey_ = developerKey;
    callbackObject_ = callbackObjectName;
    started_ = true;
    record(std::string("startSDK key:") + given(developerKey) + " callbacks:" + callbackObjectName);
}

void AttributionSdk::logEvent(const std::string& name, std::map<std::string, std::string> values) {
    record("logEvent " + name);
    events_.push_back({name, std::move(values)});
}

}  // namespace Platform::Sdk
