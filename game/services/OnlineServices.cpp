/*
 * Plugs the online services into the hooks through which the game, its popups, the startup and the
 * invasion mode call them. install() fills the hooks and uninstall() empties them again, while
 * configure() hands over the backend and makers settings. registerWithSave() separately ties the
 * analytics data to the save's save, load and reset steps.
 */
#include "game/services/OnlineServices.h"

#include <utility>

#include "game/modes/invasion/InvasionBackend.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/ads/AdService_IS.h"
#include "game/services/ads/RequestAdPopupUIPanel.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/services/invasion/InvasionService.h"
#include "game/services/notifications/MobileNotificationsService.h"
#include "game/services/time/ServerController.h"
#include "game/services/time/ServiceEndpoint.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/startup/StartupServices.h"

namespace Brask::Quarvel {

namespace {

// The values go over by position, as name, place and score, so a change in the order on either
// side has to be followed here.
InvasionLeaderboardEntry leaderboardLine(const LeaderboardEntry& entry) {
    return {entry.DisplayName, entry.Position, entry.StatValue};
}

// Each hook looks up its service when it is called, not when it is installed, so installing starts
// no request.
void installInvasion() {
    InvasionBackend& seams = InvasionBackend::instance();
    seams.getInvasionData = [] { return InvasionService::instance().GetInvasionData(); };
    seams.getTitleData = [](const std::vector<std::string>& keys) { return PlayFabHelper::GetMultipleTitleData(keys); };
    seams.submitScore = [](std::int32_t score) { return InvasionService::instance().SubmitScore(score); };
    seams.getLeaderboardPopulations = [](std::int32_t count) {
        // The lines keep the order in which the service lists its entries; only their type
        // changes.
        return mapOrPass(InvasionService::instance().GetLeaderboardPopulations(count),
                         [](const std::vector<LeaderboardEntry>& entries) {
                             std::vector<InvasionLeaderboardEntry> lines;
                             lines.reserve(entries.size());
                             for (const LeaderboardEntry& entry : entries) lines.push_back(leaderboardLine(entry));
                             return lines;
                         });
    };
    seams.getPlayerRanking = [] { return mapOrPass(InvasionService::instance().GetPlayerRanking(), leaderboardLine); };
    seams.updateUserName = [](const std::string& name) { return PlayFabHelper::UpdateUserName(name); };
}

}  // namespace

// Every hook set here has its counterpart in uninstall(), so a hook added to one belongs in the
// other.
void OnlineServices::install() {
    GameForShell& game = GameForShell::instance();
    game.synchronizeServerTime = [] { return ServerController::instance().synchronizeServerTime(); };
    game.scheduleOfflineNotification = [] { MobileNotificationsService::instance().ScheduleOfflineNotification(); };
    game.cancelAllNotifications = [] { MobileNotificationsService::instance().CancelAllNotifications(); };
    GameForPopups::instance().requestAdBoost = [] {
        auto watched = RequestAdPopupUIPanel::instance()->inquire(DailyLimitType::AdBoost_watchAd);
        // The bottom bar only waits for a watched advertisement; a popup closed from outside is no error.
        watched.onFailure([](const std::exception_ptr&) {});
        return watched;
    };
    // The maker takes the app key from the settings it is called with, so nothing about the ad
    // service has to be known at install time.
    StartupServices::setAdServiceMaker([](const GameSettings& settings) -> std::shared_ptr<IAdService> {
        return AdService_IS::create(AdProfile{settings.sdk.adAppKey, ""});
    });
    installInvasion();
}

void OnlineServices::configure(const GameSettings& settings, std::optional<std::string> backendHost,
                               std::optional<std::string> makersBase) {
    // Works on a copy, because the settings are const and an override must not reach them. Only
    // the host is replaced; the other backend settings stay as given.
    BackendSettings backend = settings.backend;
    if (backendHost) backend.host = std::move(*backendHost);
    PlayFabHelper::configure(std::move(backend));
    MakersServiceSettings makers = settings.makersService;
    // One base serves both environments: a base of "B" becomes "B/dev" and "B/prod". Without a
    // base both keep their values from the settings.
    if (makersBase) {
        makers.development = *makersBase + "/dev";
        makers.production = *makersBase + "/prod";
    }
    ServiceEndpoint::configure(std::move(makers));
}

void OnlineServices::registerWithSave() {
    SaveLoadHandler::registerOwner(SaveOwner::Analytics,
                                   {.save = [] { AnalyticsController::instance().saveAnalyticsDataToLocal(); },
                                    .load =
                                        [] {
                                            AnalyticsController& analytics = AnalyticsController::instance();
                                            // The stored data is loaded before initialize() is
                                            // called, so keep the two in this order.
                                            analytics.loadAnalyticsDataFromLocal();
                                            analytics.initialize();
                                        },
                                    // A player reset keeps the counters; only a refused load empties them.
                                    .reset = [] { AnalyticsController::instance().resetAnalyticsData(); }});
}

// Empties what install() filled. What configure() and registerWithSave() handed over is left in
// place.
void OnlineServices::uninstall() {
    GameForShell& game = GameForShell::instance();
    game.synchronizeServerTime = nullptr;
    game.scheduleOfflineNotification = nullptr;
    game.cancelAllNotifications = nullptr;
    GameForPopups::instance().requestAdBoost = nullptr;
    StartupServices::setAdServiceMaker({});
    // Every invasion seam is the services' own.
    InvasionBackend::instance() = InvasionBackend();
}

}  // namespace Brask::Quarvel
