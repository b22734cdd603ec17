/*
 * Fills the hooks of the options panel, the rating popup and the options state, then registers the
 * option, rating and language panels by name. The hooks live in shared singletons, so construction
 * changes them for the whole program and destruction resets them. From then on the panel's
 * requests leave through these functions: to a popup, to the options state for going back, or to
 * the state machine for a user reset.
 */
#include "app/OptionsWiring.h"

#include <string>

#include "app/AchievementWiring.h"
#include "framework/ui/element/UIPanelElement.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/profile/options/OptionsUIPanel.h"
#include "game/profile/statistics/StatisticsUIPanel.h"
#include "game/services/community/RedeemCouponPopupUIPanel.h"
#include "game/services/community/ReferralPopupUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/OptionsState.h"
#include "game/shell/localization/LanguagePopupUIPanel.h"
#include "game/shell/localization/LocalizationHelper.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/popup/TipsPopupUIPanel.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {
namespace {

using Brask::Quarvel::DevStateMachine;
using Brask::Quarvel::OptionsUIPanel;
using Brask::Quarvel::PanelModels;
using Brask::Quarvel::TzState;

// Maps the panel's popup names to the singletons that show them; a name outside this list does
// nothing.
void showPopup(const std::string& name) {
    if (name == "language") {
        Brask::Quarvel::LanguagePopupUIPanel::instance()->showPanel();
    } else if (name == "tips") {
        Brask::Quarvel::TipsPopupUIPanel::instance()->showPanel();
    } else if (name == "achievement") {
        AchievementWiring::showPopup();
    } else if (name == "referral") {
        Brask::Quarvel::ReferralPopupUIPanel::instance()->showPanel();
    } else if (name == "coupon") {
        Brask::Quarvel::RedeemCouponPopupUIPanel::instance()->showPanel();
    }
}

}  // namespace

OptionsWiring::OptionsWiring(const Brask::Quarvel::OptionLinks& links) {
    const auto& panel = OptionsUIPanel::instance();
    // A reference to the panel's own hooks, so each assignment below takes effect on the shared
    // panel.
    OptionsUIPanel::Hooks& hooks = panel->hooks();
    hooks.reviewLink = links.reviewLink;
    hooks.facebookLink = links.facebookLink;
    hooks.instagramLink = links.instagramLink;
    hooks.discordLink = links.discordLink;
    hooks.emailLink = links.emailLink;
    hooks.privacyPolicyLink = links.privacyPolicyLink;
    hooks.termsOfUseLink = links.termsOfUseLink;
    hooks.showPopup = showPopup;
    hooks.languageName = [] {
        using Brask::Quarvel::LocalizationInfoManager;
        return Brask::Quarvel::LocalizationHelper::ToLocalizedString(LocalizationInfoManager::systemLanguage());
    };
    // The state is fetched at the press and may be absent, in which case going back does nothing.
    hooks.back = [] {
        if (const auto state = Brask::Quarvel::OptionsState::instance()) state->PhysicalBackButton();
    };
    hooks.resetUser = [] { DevStateMachine::instance().goToState(TzState::Quarvel_ResetUser); };
    // The rating popup has hooks of its own, so the review link has to be handed over a second
    // time.
    Brask::Quarvel::ConfirmRatingPopupUIPanel::instance()->hooks().reviewLink = links.reviewLink;
    // A function rather than the panel itself: the instance is looked up whenever the state asks
    // for it.
    Brask::Quarvel::OptionsState::Hooks::instance().panel = [] { return OptionsUIPanel::instance(); };

    PanelModels& models = PanelModels::instance();
    models.provide("option_panel", panel);
    models.provide("confirmation_rating_popup_panel", Brask::Quarvel::ConfirmRatingPopupUIPanel::instance());
    models.provide("languages_panel", Brask::Quarvel::LanguagePopupUIPanel::instance());
}

OptionsWiring::~OptionsWiring() {
    Brask::Quarvel::OptionsState::Hooks::resetForTests();
    Brask::Quarvel::ConfirmRatingPopupUIPanel::resetForTests();
    OptionsUIPanel::resetForTests();
}

}  // namespace Tolvenar
