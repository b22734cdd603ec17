#include "game/services/OnlineServices.h"

#include <utility>

#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/ads/AdService_IS.h"
#include "game/services/ads/RequestAdPopupUIPanel.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/services/notifications/MobileNotificationsService.h"
#include "game/services/time/ServerController.h"
#include "game/services/time/ServiceEndpoint.h"
#include "game/shell/flow/LaterParts.h"
#include "game/shell/popup/PopupSeams.h"
#include "game/shell/startup/StartupServices.h"

namespace Brask::Quarvel {

void OnlineServices::install() {
    LaterParts& later = LaterParts::instance();
    later.synchronizeServerTime = [] { return ServerController::instance().synchronizeServerTime(); };
    later.scheduleOfflineNotification = [] { MobileNotificationsService::instance().ScheduleOfflineNotification(); };
    later.cancelAllNotifications = [] { MobileNotificationsService::instance().CancelAllNotifications(); };
    PopupSeams::instance().requestAdBoost = [] {
        auto watched = RequestAdPopupUIPanel::instance()->inquire(DailyLimitType::AdBoost_watchAd);
        // The bottom bar only waits for a watched advertisement; a popup closed from outside is no error.
        watched.onFailure([](const std::exception_ptr&) {});
        return watched;
    };
    StartupServices::setAdServiceMaker([](const GameSettings& settings) -> std::shared_ptr<IAdService> {
        return AdService_IS::create(AdProfile{settings.sdk.adAppKey, ""});
    });
}

void OnlineServices::configure(const GameSettings& settings, std::optional<std::string> backendHost) {
    BackendSettings backend = settings.backend;
    if (backendHost) backend.host = std::move(*backendHost);
    PlayFabHelper::configure(std::move(backend));
    ServiceEndpoint::configure(settings.makersService);
}

void OnlineServices::registerWithSave() {
    SaveLoadHandler::registerOwner(SaveOwner::Analytics,
                                   {.save = [] { AnalyticsController::instance().saveAnalyticsDataToLocal(); },
                                    .load =
                                        [] {
                                            AnalyticsController& analytics = AnalyticsController::instance();
                                            analytics.loadAnalyticsDataFromLocal();
                                            analytics.initialize();
                                        },
                                    .reset = {}});
}

void OnlineServices::uninstall() {
    const LaterParts defaults;
    LaterParts& later = LaterParts::instance();
    later.synchronizeServerTime = defaults.synchronizeServerTime;
    later.scheduleOfflineNotification = defaults.scheduleOfflineNotification;
    later.cancelAllNotifications = defaults.cancelAllNotifications;
    PopupSeams::instance().requestAdBoost = PopupSeams().requestAdBoost;
    StartupServices::setAdServiceMaker({});
}

}  // namespace Brask::Quarvel
