#include "game/services/shop/ShopUIPanel.h"

// The panel's making, a unit of its own.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<ShopUIPanel>& ShopUIPanel::instance() { return PanelSingleton<ShopUIPanel>::get(); }

void ShopUIPanel::resetForTests() { PanelSingleton<ShopUIPanel>::reset(); }

}  // namespace Brask::Quarvel
