#pragma once

#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/services/OnlineServices.h"
#include "game/services/achievement/AchievementController.h"
#include "game/services/achievement/AchievementUIPanel.h"
#include "game/services/ads/RequestAdPopupUIPanel.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/LoginIdentity.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/services/community/CommunityController.h"
#include "game/services/community/RedeemCouponPopupUIPanel.h"
#include "game/services/community/RedeemPackageController.h"
#include "game/services/community/ReferralPopupUIPanel.h"
#include "game/services/community/ReferralService.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"
#include "game/services/invasion/InvasionService.h"
#include "game/services/misc/MiscDataController.h"
#include "game/services/notifications/MobileNotificationsService.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/ShopUIPanel.h"
#include "game/services/shop/popups/BundleContentUIPanel.h"
#include "game/services/shop/popups/ConfirmPurchasePopupUIPanel.h"
#include "game/services/shop/popups/PackagePopupUIPanel.h"
#include "game/services/shop/popups/SubscriptionOverviewPopupUIPanel.h"
#include "game/services/time/ServerController.h"
#include "game/services/tutorial/TutorialUIPanel.h"
#include "game/services/tv/TVDropController.h"
#include "game/services/tv/TVPopupUIPanel.h"
#include "platform/links/LinkOpener.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/PublisherAnalytics.h"

namespace ServicesTest {

// The online services' singletons and seams, fresh.
inline void resetServicesSingletons() {
    Brask::Quarvel::OnlineServices::uninstall();
    Brask::Quarvel::PlayFabHelper::resetForTests();
    Brask::Quarvel::InvasionService::resetForTests();
    Brask::Quarvel::InvasionController::resetForTests();
    Brask::Quarvel::InvasionBackend::resetForTests();
    Brask::Quarvel::InvasionMultiplierInfoManager::resetForTests();
    Brask::Quarvel::InvasionRegionInfoManager::resetForTests();
    Brask::Quarvel::ServerController::resetForTests();
    Brask::Quarvel::AnalyticsController::resetForTests();
    Brask::Quarvel::LoginIdentity::reset();
    Brask::Quarvel::MobileNotificationsService::resetForTests();
    Brask::Quarvel::RequestAdPopupUIPanel::resetForTests();
    Brask::Quarvel::TutorialUIPanel::resetForTests();
    Platform::Sdk::PublisherAnalytics::resetForTests();
    Brask::Quarvel::InvasionShopViewMaker::resetForTests();
    Brask::Quarvel::ShopUIPanel::resetForTests();
    Brask::Quarvel::IAPController::resetForTests();
    Brask::Quarvel::DailyRewardController::resetForTests();
    Brask::Quarvel::DailyRewardPopupUIPanel::resetForTests();
    Brask::Quarvel::MiscDataController::resetForTests();
    Brask::Quarvel::ConfirmRatingPopupUIPanel::resetForTests();
    Brask::Quarvel::ConfirmPurchasePopupUIPanel::resetForTests();
    Brask::Quarvel::BundleContentUIPanel::resetForTests();
    Brask::Quarvel::SubscriptionOverviewPopupUIPanel::resetForTests();
    Brask::Quarvel::PackagePopupUIPanel::resetForTests();
    // The popup's rows follow the controller's records: the popup goes first.
    Brask::Quarvel::AchievementUIPanel::resetForTests();
    Brask::Quarvel::AchievementController::resetForTests();
    Brask::Quarvel::TVDropController::resetForTests();
    Brask::Quarvel::TVPopupUIPanel::resetForTests();
    Brask::Quarvel::ReferralPopupUIPanel::resetForTests();
    Brask::Quarvel::RedeemCouponPopupUIPanel::resetForTests();
    Brask::Quarvel::CommunityController::resetForTests();
    Brask::Quarvel::ReferralService::resetForTests();
    Brask::Quarvel::RedeemPackageController::resetForTests();
    Platform::Sdk::AttributionSdk::resetForTests();
    Platform::LinkOpener::resetForTests();
}

}  // namespace ServicesTest
