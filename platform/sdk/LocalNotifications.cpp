/*
 * Keeps notification channels unique by id and accepts a notification for a registered channel,
 * adding it to both the pending list and the lasting history.
 */
#include "platform/sdk/LocalNotifications.h"

#include <algorithm>
#include <utility>

#include "platform/EngineException.h"

namespace Platform::Sdk {

void LocalNotifications::registerChannel(Channel channel) {
    record("registerChannel " + channel.id);
    const auto same = std::ranges::find(channels_, channel.id, &Channel::id);
    if (same != channels_.end()) {
        *same = std::move(channel);
    } else {
        channels_.push_back(std::move(channel));
    }
}

void LocalNotifications::sendNotification(Notification notification) {
    if (std::ranges::find(channels_, notification.channel, &Channel::id) == channels_.end())
        throw EngineException("No notification channel \"" + notification.channel + "\"");
    record("send " + notification.title + " at " + notification.fireTime.toString());
    // The copy has to come before the move below, which leaves the notification's strings
    // unspecified.
    sent_.push_back(notification);
    pending_.push_back(std::move(notification));
}

}  // namespace Platform::Sdk
