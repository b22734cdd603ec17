/*
 * Puts the process-wide panels, popups and controllers of the shop, rewards, achievements, TVs and
 * community back to their starting state. Tests that hold a reference or pointer to one of these
 * panels must not use it after this call. Where a panel follows a controller's data, the order of
 * the two resets matters.
 */
#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/services/achievement/AchievementController.h"
#include "game/services/achievement/AchievementUIPanel.h"
#include "game/services/community/CommunityController.h"
#include "game/services/community/RedeemCouponPopupUIPanel.h"
#include "game/services/community/RedeemPackageController.h"
#include "game/services/community/ReferralPopupUIPanel.h"
#include "game/services/community/ReferralService.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"
#include "game/services/misc/MiscDataController.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/ShopUIPanel.h"
#include "game/services/shop/popups/BundleContentUIPanel.h"
#include "game/services/shop/popups/ConfirmPurchasePopupUIPanel.h"
#include "game/services/shop/popups/PackagePopupUIPanel.h"
#include "game/services/shop/popups/SubscriptionOverviewPopupUIPanel.h"
#include "game/services/tv/TVDropController.h"
#include "game/services/tv/TVPopupUIPanel.h"
#include "platform/links/LinkOpener.h"
#include "platform/sdk/AttributionSdk.h"
#include "tests/game/services/support/ServicesResets.h"

namespace ServicesTest {

void resetServiceScreens() {
    // Drops the view factory that installInvasionShopItemViews puts in place; a test of the
    // invasion shop has to install it again.
    Brask::Quarvel::InvasionShopViewMaker::resetForTests();
    Brask::Quarvel::ShopUIPanel::resetForTests();
    Brask::Quarvel::IAPController::resetForTests();
    Brask::Quarvel::DailyRewardController::resetForTests();
    Brask::Quarvel::DailyRewardPopupUIPanel::resetForTests();
    Brask::Quarvel::MiscDataController::resetForTests();
    Brask::Quarvel::ConfirmRatingPopupUIPanel::resetForTests();
    // A confirmation left open would make the next test's first purchase look like a duplicate
    // request.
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
    // The last two belong to the platform layer and not to the game, but are just as process-wide.
    Platform::Sdk::AttributionSdk::resetForTests();
    Platform::LinkOpener::resetForTests();
}

}  // namespace ServicesTest
