/*
 * Connects the community controller to three places that know it only through callbacks: the
 * start-up steps, the mine's adjusted inputs and the top bar. The callbacks look the controller or
 * panel up when they run, so they hold no pointer to it. The panels are provided separately, under
 * the names the panel models keep them by.
 */
#include "app/CommunityWiring.h"

#include "game/mine/adjusted/AdjustedInputs.h"
#include "game/screens/bars/TopBarPopups.h"
#include "game/services/community/CommunityController.h"
#include "game/services/community/RedeemCouponPopupUIPanel.h"
#include "game/services/community/ReferralPopupUIPanel.h"
#include "game/shell/startup/PanelModels.h"
#include "game/shell/startup/StartupSteps.h"

namespace Tolvenar {

void CommunityWiring::install() {
    using Brask::Quarvel::CommunityController;
    auto& steps = Brask::Quarvel::StartupSteps::instance();
    steps.initCommunity = [] { CommunityController::instance().Init(); };
    steps.fetchReferralCount = [] { return CommunityController::instance().FetchReferralCount(false); };
    // Read through the controller on each call, so the mine gets the multiplier of that moment and
    // not the one at install time.
    Brask::Quarvel::AdjustedInputs::instance().referralMultiplier = [] {
        return CommunityController::instance().GetReferralRewardMultiplier();
    };
    Brask::Quarvel::TopBarPopups::instance().showReferralPopup = [] {
        Brask::Quarvel::ReferralPopupUIPanel::instance()->showPanel();
    };
}

void CommunityWiring::providePanels() {
    auto& panels = Brask::Quarvel::PanelModels::instance();
    panels.provide("referral_popup_panel", Brask::Quarvel::ReferralPopupUIPanel::instance());
    panels.provide("redeem_coupon_popup_panel", Brask::Quarvel::RedeemCouponPopupUIPanel::instance());
}

}  // namespace Tolvenar
