#pragma once

#include <memory>

#include "framework/foundation/concurrent/Future.h"
#include "game/services/notifications/INotification.h"

namespace Brask::Quarvel {

// The offline reminders: scheduled when the app is paused, all cancelled on
// its return. Main thread only.
class MobileNotificationsService {
public:
    [[nodiscard]] static MobileNotificationsService& instance();
    static void resetForTests();

    MobileNotificationsService();

    void CancelAllNotifications() { service_->CancelAllNotification(); }
    // A debug build: one test reminder after a minute. Otherwise, with the
    // preference "Option_Notification" at 1 (the default), the three
    // reminders of 1, 7 and 28 days.
    void ScheduleOfflineNotification();
    [[nodiscard]] LumEngine::concurrent::Future<bool> RequestPermission() { return service_->RequestPermission(); }

    [[nodiscard]] INotification& service() noexcept { return *service_; }

private:
    std::unique_ptr<INotification> service_;
};

}  // namespace Brask::Quarvel
