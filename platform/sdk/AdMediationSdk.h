#pragma once

#include <string>

#include "platform/sdk/SdkCalls.h"

namespace Platform::Sdk {

// The stand-in for the ad-mediation SDK: initialised with its app key (8
// hexadecimal digits) and the testing flag, told of app pauses. It never has
// an advertisement to show. One per program. Main thread only.
class AdMediationSdk : public SdkCalls {
public:
    [[nodiscard]] static AdMediationSdk& instance();
    static void resetForTests();

    void init(const std::string& appKey, bool testing);
    void onApplicationPause(bool paused) { record(paused ? "pause" : "resume"); }

    [[nodiscard]] bool initialized() const noexcept { return initialized_; }
    // Test hook: the key it was given.
    [[nodiscard]] const std::string& appKey() const noexcept { return appKey_; }

private:
    std::string appKey_;
    bool initialized_ = false;
};

}  // namespace Platform::Sdk
