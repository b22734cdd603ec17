#include "app/ScreensWiring.h"

#include "game/modes/bounty/BountyMissionCombatState.h"
#include "game/modes/bounty/BountyMissionCombatUIPanel.h"
#include "game/modes/bounty/BountyMissionState.h"
#include "game/modes/bounty/BountyMissionUIPanel.h"
#include "game/screens/bars/LeftBarUIPanel.h"
#include "game/screens/expedition/ExpeditionState.h"
#include "game/screens/expedition/ExpeditionUIPanel.h"
#include "game/screens/chest/ChestInformationPopupUIPanel.h"
#include "game/screens/chest/ChestState.h"
#include "game/screens/chest/ChestUIPanel.h"
#include "game/screens/gacha/GachaState.h"
#include "game/screens/gacha/GachaUIPanel.h"
#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "game/screens/overview/MineOverviewState.h"
#include "game/screens/overview/MineOverviewUIPanel.h"
#include "game/screens/prestige/PrestigeCongratsPopUpUIPanel.h"
#include "game/screens/prestige/PrestigeState.h"
#include "game/screens/prestige/PrestigeUIPanel.h"
#include "game/screens/spaceship/SpaceShipState.h"
#include "game/screens/spaceship/SpaceShipUIPanel.h"
#include "game/screens/upgrade/UpgradeStates.h"
#include "game/screens/worldmap/WorldMapState.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

void ScreensWiring::installStates() {
    Brask::Quarvel::installUpgradeStates();
    Brask::Quarvel::installInventoryStates();
    Brask::Quarvel::installGachaState();
    Brask::Quarvel::installPrestigeState();
    Brask::Quarvel::installWorldMapState();
    Brask::Quarvel::installExpeditionState();
    Brask::Quarvel::installChestState();
    Brask::Quarvel::installMineOverviewState();
    Brask::Quarvel::installSpaceShipState();
    Brask::Quarvel::installBountyMissionState();
    Brask::Quarvel::installBountyCombatStates();
}

void ScreensWiring::providePanels() {
    using namespace Brask::Quarvel;
    auto& panels = PanelModels::instance();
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
    panels.provide("chest_popup_panel", ChestUIPanel::instance());
    panels.provide("chest_information_popup_panel", ChestInformationPopupUIPanel::instance());
    panels.provide("mine_overview_panel", MineOverviewUIPanel::instance());
    panels.provide("spaceship_panel", SpaceShipUIPanel::instance());
    panels.provide("bounty_mission_panel", BountyMissionUIPanel::instance());
    panels.provide("bounty_mission_combat_panel", BountyMissionCombatUIPanel::instance());
}

}  // namespace Tolvenar
