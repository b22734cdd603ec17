/*
 * Joins the mine's economy screens to the game in two stages. The first installs the flow states
 * of idle income, boost inventory and weapon selection. The second installs the weapons controller
 * and then provides the panels those states and their popups use.
 */
#include "app/MineEconomyWiring.h"

#include "game/mine/boost/BoostInventoryUIPanel.h"
#include "game/mine/boost/BoostOverviewPopupUIPanel.h"
#include "game/mine/idle/IdleCashGainState.h"
#include "game/mine/idle/IdleCashGainUIPanel.h"
#include "game/mine/weaponselect/WeaponSelectionUIPanel.h"
#include "game/mine/weapons/WeaponsController.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

void installMineEconomyStates() {
    using namespace Brask::Quarvel;
    installIdleIncome();
    installBoostInventoryState();
    installWeaponSelectionState();
}

void wireMineEconomy() {
    using namespace Brask::Quarvel;
    WeaponsController::install();
    // The names are the keys the panel models store the panels under, so a renamed key must change
    // wherever it is looked up too.
    auto& panels = PanelModels::instance();
    panels.provide("idle_cash_gain_popup_1", IdleCashGainUIPanel::instance());
    panels.provide("confirmation_time_mismatch_popup_panel", ConfirmationTimeMismatchPopupUIPanel::instance());
    panels.provide("boost_inventory_panel", BoostInventoryUIPanel::instance());
    panels.provide("boost_overview_popup_panel", BoostOverviewPopupUIPanel::instance());
    panels.provide("weapons_selection_panel", WeaponSelectionUIPanel::instance());
    panels.provide("weapons_information_popup", WeaponInformationPopupUIPanel::instance());
}

}  // namespace Tolvenar
