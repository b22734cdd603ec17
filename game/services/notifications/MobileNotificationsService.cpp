/*
 * Schedules the reminders a player gets after staying away. ScheduleOfflineNotification picks
 * between one quick test reminder and the full set, turns the localization keys into text and
 * hands each one to the notification service. It cancels nothing itself, so CancelAllNotifications
 * has to be called between two schedulings or the reminders are sent to the service again.
 */
#include "game/services/notifications/MobileNotificationsService.h"

#include <array>

#include "game/shell/LazySingleton.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {

namespace {

// title and text are localization keys, looked up at scheduling time; the reminder therefore keeps
// the language in use at that moment.
struct Reminder {
    double days;
    const char* title;
    const char* text;
};

// The first entry also supplies the text of the debug reminder, so it must stay present.
constexpr std::array kReminders{
    Reminder{1, "Notification_1DayOffline_Title", "Notification_1DayOffline_Text"},
    Reminder{7, "Notification_7DayOffline_Title", "Notification_7DayOffline_Text"},
    Reminder{28, "Notification_1MonthOffline_Title", "Notification_1MonthOffline_Text"},
};

}  // namespace

MobileNotificationsService& MobileNotificationsService::instance() {
    return *LazySingleton<MobileNotificationsService>::get([] { return std::make_unique<MobileNotificationsService>(); });
}

void MobileNotificationsService::resetForTests() { LazySingleton<MobileNotificationsService>::reset(); }

MobileNotificationsService::MobileNotificationsService() : service_(std::make_unique<Notification_Android>()) {}

void MobileNotificationsService::ScheduleOfflineNotification() {
    const DevMain* const root = DevMain::instance();
    // This branch comes before the preference check, so a debug root gets its test reminder even
    // with notifications switched off. Without a root the normal path is taken.
    if (root != nullptr && root->debug) {
        Platform::Debug::log("Debug Notification Scheduled in 1 minute");
        service_->SendNotification("Test - " + LocalizationInfoManager::getString(kReminders[0].title),
                                   LocalizationInfoManager::getString(kReminders[0].text),
                                   Platform::TimeSpan::fromMinutes(1));
        return;
    }
    // A preference that was never stored reads as 1 and schedules; any stored value other than 1
    // schedules nothing.
    if (Platform::Engine::current().device().preferences().getInt(PlayerPreferences::OPTION_NOTIFICATION, 1) != 1) return;
    for (const Reminder& reminder : kReminders)
        service_->SendNotification(LocalizationInfoManager::getString(reminder.title),
                                   LocalizationInfoManager::getString(reminder.text),
                                   Platform::TimeSpan::fromDays(reminder.days));
}

}  // namespace Brask::Quarvel
