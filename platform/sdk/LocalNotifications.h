#pragma once

#include <string>

#include "platform/sdk/SdkCalls.h"

namespace Platform::Sdk {

// The stand-in for the device's local notifications: what is pending.
class LocalNotifications : public SdkCalls {
public:
    [[nodiscard]] static LocalNotifications& instance() { return SdkSlot<LocalNotifications>::get(); }
    static void resetForTests() { SdkSlot<LocalNotifications>::reset(); }

    void schedule(const std::string& id) {
        ++pending_;
        record("schedule " + id);
    }
    void cancelAll() {
        pending_ = 0;
        record("cancelAll");
    }
    [[nodiscard]] int pending() const noexcept { return pending_; }

private:
    int pending_ = 0;
};

}  // namespace Platform::Sdk
