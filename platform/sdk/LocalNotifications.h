#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"
#include "platform/sdk/SdkCalls.h"

namespace Platform::Sdk {

// The stand-in for the device's local notifications: the channels the app
// registered and the notifications pending, which tests read. Main thread only.
class LocalNotifications : public SdkCalls {
public:
    enum class Importance { Low, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        Importance importance = Importance::Default;
        std::string description;
    };

    struct Notification {
        std::string title;
        std::string text;
        // Device local time.
        DateTime fireTime;
        std::string largeIcon;
        std::string smallIcon;
        std::optional<Color> color;
        std::optional<TimeSpan> repeatInterval;
        std::string channel;
    };

    [[nodiscard]] static LocalNotifications& instance() { return SdkSlot<LocalNotifications>::get(); }
    static void resetForTests() { SdkSlot<LocalNotifications>::reset(); }

    // A second registration of an id replaces the first.
    void registerChannel(Channel channel);
    // Throws EngineException for a channel never registered.
    void sendNotification(Notification notification);
    void cancelAll() {
        pending_.clear();
        record("cancelAll");
    }

    [[nodiscard]] const std::vector<Channel>& channels() const noexcept { return channels_; }
    [[nodiscard]] const std::vector<Notification>& pending() const noexcept { return pending_; }
    // Every notification sent, cancelled or not, in order.
    [[nodiscard]] const std::vector<Notification>& sent() const noexcept { return sent_; }

private:
    std::vector<Channel> channels_;
    std::vector<Notification> pending_;
    std::vector<Notification> sent_;
};

}  // namespace Platform::Sdk
