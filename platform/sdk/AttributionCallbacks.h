#pragma once

#include <string>

namespace Platform::Sdk {

// What the attribution SDK calls on the scene object it was started with
// (the first component of that object that implements this). Main thread.
class AttributionCallbacks {
public:
    virtual ~AttributionCallbacks() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;

protected:
    AttributionCallbacks() = default;
    AttributionCallbacks(const AttributionCallbacks&) = default;
    AttributionCallbacks& operator=(const AttributionCallbacks&) = default;
};

}  // namespace Platform::Sdk
