#include "game/screens/bars/TopBarSeams.h"

#include <memory>
#include <string>

#include "framework/ui/element/UIPanelElement.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/startup/PanelModels.h"

namespace Brask::Quarvel {
namespace {

// Shows the stand-in model of a panel not built yet.
void showStandIn(const std::string& panelName) {
    const auto model = PanelModels::instance().modelFor(panelName);
    if (const auto panel = std::dynamic_pointer_cast<LumHost::UI::UIPanelElement>(model)) panel->showPanel();
}

}  // namespace

TopBarSeams::TopBarSeams()
    : showReferralPopup([] { showStandIn("referral_popup_panel"); }),
      showSubscriptionOverview([] { showStandIn("subscription_overview_popup_panel"); }) {}

TopBarSeams& TopBarSeams::instance() {
    return *LazySingleton<TopBarSeams>::get([] { return std::make_unique<TopBarSeams>(); });
}

void TopBarSeams::resetForTests() { LazySingleton<TopBarSeams>::reset(); }

}  // namespace Brask::Quarvel
