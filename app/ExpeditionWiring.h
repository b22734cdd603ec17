#pragma once

namespace Tolvenar {

// The expeditions in the program: the profile draws a list for a save
// without one, the world map counts down to the active expedition's end,
// and the redraw's ad offer is the ad popup's. Call before the game's root
// is made.
struct ExpeditionWiring {
    static void install();
};

}  // namespace Tolvenar
