/*
 * Discards the shared instances of the world map, expedition, chest, overview and spaceship
 * screens, so that a test starts without state from an earlier one. The chests and expeditions
 * also keep a controller beside their panels, and both go together, so neither outlives the other
 * into the next test.
 */
#include "game/screens/chest/ChestController.h"
#include "game/screens/chest/ChestInformationPopupUIPanel.h"
#include "game/screens/chest/ChestUIPanel.h"
#include "game/screens/expedition/ExpeditionController.h"
#include "game/screens/expedition/ExpeditionUIPanel.h"
#include "game/screens/overview/MineOverviewUIPanel.h"
#include "game/screens/spaceship/SpaceShipUIPanel.h"
#include "game/screens/worldmap/WorldMapUIPanel.h"
#include "tests/game/screens/support/ScreenResets.h"

namespace ScreenTest {

void resetScreenDestinations() {
    Brask::Quarvel::WorldMapUIPanel::resetForTests();
    Brask::Quarvel::ExpeditionUIPanel::resetForTests();
    Brask::Quarvel::ExpeditionController::resetForTests();
    Brask::Quarvel::ChestController::resetForTests();
    Brask::Quarvel::ChestUIPanel::resetForTests();
    Brask::Quarvel::ChestInformationPopupUIPanel::resetForTests();
    Brask::Quarvel::MineOverviewUIPanel::resetForTests();
    Brask::Quarvel::SpaceShipUIPanel::resetForTests();
}

}  // namespace ScreenTest
