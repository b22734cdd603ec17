/*
 * Connects the popups in two static steps that keep no state of their own: one sets callbacks that
 * open a popup on demand, the other pairs panel names with models.
 */
#include "app/PurchasePopupsWiring.h"

#include "game/mine/root/GameForMine.h"
#include "game/screens/bars/TopBarPopups.h"
#include "game/services/shop/popups/BundleContentUIPanel.h"
#include "game/services/shop/popups/ConfirmPurchasePopupUIPanel.h"
#include "game/services/shop/popups/PackagePopupUIPanel.h"
#include "game/services/shop/popups/SubscriptionOverviewPopupUIPanel.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

void PurchasePopupsWiring::install() {
    using namespace Brask::Quarvel;
    TopBarPopups::instance().showSubscriptionOverview = [] { SubscriptionOverviewPopupUIPanel::instance()->showPanel(); };
    // The lambda has no return statement, so whatever `inquire` yields ends here and the caller
    // gets no answer through it.
    GameForMine::instance().inquirePackage = [] { PackagePopupUIPanel::instance()->inquire(); };
}

void PurchasePopupsWiring::providePanels() {
    using namespace Brask::Quarvel;
    auto& panels = PanelModels::instance();
    // The compiler can't check these names: a renamed panel must be renamed here too.
    panels.provide("confirmation_purchase_popup_panel", ConfirmPurchasePopupUIPanel::instance());
    panels.provide("bundle_content_popup_panel", BundleContentUIPanel::instance());
    panels.provide("subscription_overview_popup_panel", SubscriptionOverviewPopupUIPanel::instance());
    panels.provide("package_popup_panel", PackagePopupUIPanel::instance());
}

}  // namespace Tolvenar
