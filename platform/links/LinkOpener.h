#pragma once

#include <string>

#include "platform/sdk/SdkCalls.h"

namespace Platform {

// The stand-in for the device's link opener and share sheet: nothing leaves
// the device; every call is recorded ("openURL <url>", "share <text>").
// Main thread only.
class LinkOpener : public Sdk::SdkCalls {
public:
    [[nodiscard]] static LinkOpener& instance() { return Sdk::SdkSlot<LinkOpener>::get(); }
    static void resetForTests() { Sdk::SdkSlot<LinkOpener>::reset(); }

    void openURL(const std::string& url) { record("openURL " + url); }
    void share(const std::string& text) { record("share " + text); }
};

}  // namespace Platform
