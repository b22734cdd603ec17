/*
 * Hands out the one shared model of the map background, held by PanelSingleton; mount attaches its
 * sprite under "bg", the key its observers look up.
 */
#include "game/mine/map/MapUIPanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<MapUIPanel>& MapUIPanel::instance() { return PanelSingleton<MapUIPanel>::get(); }

void MapUIPanel::resetForTests() { PanelSingleton<MapUIPanel>::reset(); }

void MapUIPanel::mount(const std::shared_ptr<MapUIPanel>& self) {
    (void)LumEngine::observable::Observable::attachSubMap(self, bg, std::string("bg"));
}

}  // namespace Brask::Quarvel
