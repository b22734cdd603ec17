#pragma once

namespace ScreenTest {

// The two halves of resetScreenSingletons, each in a unit of its own.
// The upgrade screens, the bars, the inventory, the gacha and the prestige.
void resetScreenPanels();
// The world map, the expeditions, the chests, the overview and the spaceship.
void resetScreenDestinations();

}  // namespace ScreenTest
