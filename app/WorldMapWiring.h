#pragma once

namespace Tolvenar {

// The world map in the program: the mine scene's map background known to
// templates and called by the mine root. The map's state and panel go in
// with the other screens (ScreensWiring), its door checks after every load
// (SaveWiring). Call before the game's root is made. Main thread only.
struct WorldMapWiring {
    static void install();
};

}  // namespace Tolvenar
