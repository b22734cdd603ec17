/*
 * Implements the two notification services: one passes requests to the platform's local
 * notifications, the other writes them to the log. The device service registers its channel on
 * construction, and both of its send methods name that channel. They turn a relative delay into a
 * moment on the system clock, since the platform call takes a fire time.
 */
#include "framework/foundation/concurrent/Futures.h"
#include "game/services/notifications/INotification.h"
#include "platform/Debug.h"
#include "platform/SystemClock.h"
#include "platform/sdk/LocalNotifications.h"

namespace Brask::Quarvel {

namespace {

using Platform::Sdk::LocalNotifications;

// About (44, 118, 250) of 255.
constexpr Platform::Color kAccent{0.1712353f, 0.4628631f, 0.9811321f, 1.0f};

}  // namespace

// Registration belongs in the constructor so that the channel exists before any send; Android does
// not show notifications posted to an unknown channel.
Notification_Android::Notification_Android() {
    LocalNotifications::instance().registerChannel(
        {NOTIFICATION_CHANNEL, "Idle Notification", LocalNotifications::Importance::Default, "Return to Tolvenar"});
}

// The future is already completed: no question is put to the device or the player.
LumEngine::concurrent::Future<bool> Notification_Android::RequestPermission() {
    return LumEngine::concurrent::Futures::success(true);
}

void Notification_Android::CancelAllNotification() { LocalNotifications::instance().cancelAll(); }

void Notification_Android::SendNotification(const std::string& title, const std::string& text, Platform::TimeSpan delay) {
    // The fields are filled by position. The empty optional before the channel is the repeat
    // interval, which makes this a one-time notification.
    LocalNotifications::instance().sendNotification(
        {title, text, Platform::SystemClock::now() + delay, "large", "small", kAccent, std::nullopt, NOTIFICATION_CHANNEL});
}

void Notification_Android::SendRepeatNotification(const std::string& title, const std::string& text,
                                                  Platform::TimeSpan repeatInterval) {
    // The interval is used twice, for the first fire time and for the repeat: with 24 hours, a
    // call at 10:00 fires first at 10:00 the next day and then daily.
    LocalNotifications::instance().sendNotification({title, text, Platform::SystemClock::now() + repeatInterval, "", "",
                                                     std::nullopt, repeatInterval, NOTIFICATION_CHANNEL});
}

// Answers false at once, so a caller that waits for permission still gets its answer.
LumEngine::concurrent::Future<bool> Notification_Dummy::RequestPermission() {
    return LumEngine::concurrent::Futures::success(false);
}

void Notification_Dummy::SendNotification(const std::string& title, const std::string& text, Platform::TimeSpan delay) {
    Platform::Debug::log("Schedule one-time Notification after " + delay.toString() + " - " + title + ": " + text);
}

void Notification_Dummy::SendRepeatNotification(const std::string& title, const std::string& text,
                                                Platform::TimeSpan repeatInterval) {
    Platform::Debug::log("Schedule " + repeatInterval.toString() + " Notification - " + title + ": " + text);
}

}  // namespace Brask::Quarvel
