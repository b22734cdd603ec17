#include "game/screens/gacha/GachaUIPanel.h"

// The panel's making, a unit of its own.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<GachaUIPanel>& GachaUIPanel::instance() { return PanelSingleton<GachaUIPanel>::get(); }

void GachaUIPanel::resetForTests() { PanelSingleton<GachaUIPanel>::reset(); }

}  // namespace Brask::Quarvel
