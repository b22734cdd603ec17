#include "game/screens/worldmap/WorldMapUIPanel.h"

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<WorldMapUIPanel>& WorldMapUIPanel::instance() { return PanelSingleton<WorldMapUIPanel>::get(); }

void WorldMapUIPanel::resetForTests() { PanelSingleton<WorldMapUIPanel>::reset(); }

void WorldMapUIPanel::mount(const std::shared_ptr<WorldMapUIPanel>& /*self*/) {}

}  // namespace Brask::Quarvel
