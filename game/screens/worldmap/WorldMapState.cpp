/*
 * Ties the world map panel to its game state, with the back action first offered to the collect
 * panel.
 */
#include "game/screens/worldmap/WorldMapState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"

namespace Brask::Quarvel {

WorldMapState::PanelPtr WorldMapState::myPanel() const { return WorldMapUIPanel::instance(); }

void WorldMapState::PhysicalBackButton() {
    if (!WorldMapUIPanel::instance()->BackFromCollectPanel()) goToState(TzState::Quarvel_Battle);
}

void WorldMapState::onExit(TzState nextState) {
    // For the prestige screen the base exit is skipped altogether; every other target gets it.
    if (nextState != TzState::Quarvel_Prestige) QuarvelUIPanelGameState::onExit(nextState);
}

void installWorldMapState() { installStatesAbove<WorldMapState>(); }

}  // namespace Brask::Quarvel
