#include "game/screens/bars/TopBarPopups.h"

#include <memory>

#include "game/shell/LazySingleton.h"
#include "game/shell/startup/PanelModels.h"

namespace Brask::Quarvel {

TopBarPopups::TopBarPopups()
    : showReferralPopup([] { PanelModels::instance().showStandIn("referral_popup_panel"); }),
      showSubscriptionOverview([] { PanelModels::instance().showStandIn("subscription_overview_popup_panel"); }) {}

TopBarPopups& TopBarPopups::instance() {
    return *LazySingleton<TopBarPopups>::get([] { return std::make_unique<TopBarPopups>(); });
}

void TopBarPopups::resetForTests() { LazySingleton<TopBarPopups>::reset(); }

}  // namespace Brask::Quarvel
