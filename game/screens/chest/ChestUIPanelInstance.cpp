#include "game/screens/chest/ChestUIPanel.h"

// The panel's making, a unit of its own.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<ChestUIPanel>& ChestUIPanel::instance() { return PanelSingleton<ChestUIPanel>::get(); }

void ChestUIPanel::resetForTests() { PanelSingleton<ChestUIPanel>::reset(); }

}  // namespace Brask::Quarvel
