#include "app/ScreensWiring.h"

#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "game/screens/upgrade/UpgradeStates.h"
#include "game/screens/worldmap/WorldMapState.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "game/shell/startup/PanelModels.h"

namespace Tolvenar {

void ScreensWiring::installStates() {
    Brask::Quarvel::installUpgradeStates();
    Brask::Quarvel::installInventoryStates();
    Brask::Quarvel::installWorldMapState();
}

void ScreensWiring::providePanels() {
    using namespace Brask::Quarvel;
    auto& panels = PanelModels::instance();
    panels.provide("tower_upgrade_panel", TowerUpgradeUIPanel::instance());
    panels.provide("elevator_upgrade_panel", ElevatorUpgradeUIPanel::instance());
    panels.provide("bank_upgrade_panel", BankUpgradeUIPanel::instance());
    panels.provide("inventory_panel", InventoryUIPanel::instance());
    panels.provide("select_tower_popup_panel", SelectTowerPopupUIPanel::instance());
    panels.provide("world_map_panel", WorldMapUIPanel::instance());
}

}  // namespace Tolvenar
