#include "game/screens/inventory/InventoryUIPanel.h"

// The panel's making, a unit of its own: its members' containers and lists
// are most of what the panel costs to build.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<InventoryUIPanel>& InventoryUIPanel::instance() { return PanelSingleton<InventoryUIPanel>::get(); }

void InventoryUIPanel::resetForTests() { PanelSingleton<InventoryUIPanel>::reset(); }

}  // namespace Brask::Quarvel
