/*
 * Puts the process-wide objects of the online services back to their starting state, so that a
 * login, a server time or a backend set up by one test does not reach the next. It keeps no state
 * of its own and can run both before and after a test.
 */
#include "game/modes/invasion/InvasionBackend.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/services/OnlineServices.h"
#include "game/services/ads/RequestAdPopupUIPanel.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/LoginIdentity.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/services/invasion/InvasionService.h"
#include "game/services/notifications/MobileNotificationsService.h"
#include "game/services/time/ServerController.h"
#include "game/services/tutorial/TutorialUIPanel.h"
#include "platform/sdk/PublisherAnalytics.h"
#include "tests/game/services/support/ServicesResets.h"

namespace ServicesTest {

void resetOnlineServices() {
    Brask::Quarvel::OnlineServices::uninstall();
    Brask::Quarvel::PlayFabHelper::resetForTests();
    Brask::Quarvel::InvasionService::resetForTests();
    Brask::Quarvel::InvasionController::resetForTests();
    Brask::Quarvel::InvasionBackend::resetForTests();
    // The invasion tables are reset along with the services, so a test that needs their rows has
    // to load them after this call.
    Brask::Quarvel::InvasionMultiplierInfoManager::resetForTests();
    Brask::Quarvel::InvasionRegionInfoManager::resetForTests();
    Brask::Quarvel::ServerController::resetForTests();
    Brask::Quarvel::AnalyticsController::resetForTests();
    Brask::Quarvel::LoginIdentity::reset();
    Brask::Quarvel::MobileNotificationsService::resetForTests();
    Brask::Quarvel::RequestAdPopupUIPanel::resetForTests();
    Brask::Quarvel::TutorialUIPanel::resetForTests();
    Platform::Sdk::PublisherAnalytics::resetForTests();
}

}  // namespace ServicesTest
