/*
 * Registers panel instances with the PanelModels singleton, each under a string key, and then lets
 * the feature wirings register theirs. The panels named here are obtained through instance() while
 * providePanels() runs, since an argument is evaluated before provide is entered. TouchableUI.cpp
 * later asks the same registry for the name of the popup on top, so what is registered here also
 * bears on which buttons can be pressed.
 */
#include "app/ScreensWiring.h"

#include "app/AchievementWiring.h"
#include "app/CommunityWiring.h"
#include "app/DailyRewardWiring.h"
#include "app/ModePanelsWiring.h"
#include "app/PurchasePopupsWiring.h"
#include "app/ShopWiring.h"
#include "app/TVWiring.h"
#include "game/screens/bars/LeftBarUIPanel.h"
#include "game/screens/expedition/ExpeditionUIPanel.h"
#include "game/screens/chest/ChestInformationPopupUIPanel.h"
#include "game/screens/chest/ChestUIPanel.h"
#include "game/screens/gacha/GachaUIPanel.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "game/screens/overview/MineOverviewUIPanel.h"
#include "game/screens/prestige/PrestigeCongratsPopUpUIPanel.h"
#include "game/screens/prestige/PrestigeUIPanel.h"
#include "game/screens/spaceship/SpaceShipUIPanel.h"
#include "game/screens/upgrade/BankUpgradeUIPanel.h"
#include "game/screens/upgrade/ElevatorUpgradeUIPanel.h"
#include "game/screens/upgrade/TowerUpgradeUIPanel.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "game/shell/startup/PanelModels.h"

// The panels' half of the screens' wiring, a unit of its own: their
// headers together take longer to compile than a unit may.
namespace Tolvenar {

void ScreensWiring::providePanels() {
    using namespace Brask::Quarvel;
    auto& panels = PanelModels::instance();
    // Change a key with the scene in mind: touchablePanels() compares the name PanelModels gives
    // for a model with the names of the objects under the UI root.
    panels.provide("tower_upgrade_panel", TowerUpgradeUIPanel::instance());
    panels.provide("elevator_upgrade_panel", ElevatorUpgradeUIPanel::instance());
    panels.provide("bank_upgrade_panel", BankUpgradeUIPanel::instance());
    panels.provide("inventory_panel", InventoryUIPanel::instance());
    panels.provide("select_tower_popup_panel", SelectTowerPopupUIPanel::instance());
    panels.provide("gacha_panel", GachaUIPanel::instance());
    panels.provide("left_bar_ui_panel", LeftBarUIPanel::instance());
    panels.provide("prestige_panel", PrestigeUIPanel::instance());
    panels.provide("prestige_congrats_popup_panel", PrestigeCongratsPopUpUIPanel::instance());
    panels.provide("world_map_panel", WorldMapUIPanel::instance());
    panels.provide("expedition_panel", ExpeditionUIPanel::instance());
    // Key and class name do not always correspond: this key holds ChestUIPanel, while
    // ChestInformationPopupUIPanel has the longer key below.
    panels.provide("chest_popup_panel", ChestUIPanel::instance());
    panels.provide("chest_information_popup_panel", ChestInformationPopupUIPanel::instance());
    panels.provide("mine_overview_panel", MineOverviewUIPanel::instance());
    panels.provide("spaceship_panel", SpaceShipUIPanel::instance());
    ModePanelsWiring::providePanels();
    PurchasePopupsWiring::providePanels();
    // The shop hands over a function instead of an instance, so registering it does not yet ask
    // for ShopUIPanel.
    ShopWiring::providePanels();
    DailyRewardWiring::providePanels();
    AchievementWiring::providePanels();
    TVWiring::providePanels();
    CommunityWiring::providePanels();
}

}  // namespace Tolvenar
