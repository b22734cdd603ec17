#include "platform/sdk/AdMediationSdk.h"

namespace Platform::Sdk {

AdMediationSdk& AdMediationSdk::instance() { return SdkSlot<AdMediationSdk>::get(); }
void AdMediationSdk::resetForTests() { SdkSlot<AdMediationSdk>::reset(); }

void AdMediationSdk::init(const std::string& appKey, bool testing) {
    appKey_ = appKey;
    initialized_ = true;
    record(std::string("init key:") + given(appKey) + " testing:" + (testing ? "True" : "False"));
}

}  // namespace Platform::Sdk
