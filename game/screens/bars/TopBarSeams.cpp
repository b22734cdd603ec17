#include "game/screens/bars/TopBarSeams.h"

#include <memory>

#include "game/shell/LazySingleton.h"
#include "game/shell/startup/PanelModels.h"

namespace Brask::Quarvel {

TopBarSeams::TopBarSeams()
    : showReferralPopup([] { PanelModels::instance().showStandIn("referral_popup_panel"); }),
      showSubscriptionOverview([] { PanelModels::instance().showStandIn("subscription_overview_popup_panel"); }) {}

TopBarSeams& TopBarSeams::instance() {
    return *LazySingleton<TopBarSeams>::get([] { return std::make_unique<TopBarSeams>(); });
}

void TopBarSeams::resetForTests() { LazySingleton<TopBarSeams>::reset(); }

}  // namespace Brask::Quarvel
