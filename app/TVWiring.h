#pragma once

namespace Tolvenar {

// TV drops in the program: the mine asks and tells the TV controller about
// drops, the left bar reads and resets its records and opens the TV popup,
// and a return of focus checks the session. Call before the game's root is made.
struct TVWiring {
    static void install();
    // The TV popup's panel.
    static void providePanels();
    // Every world's TV rebuilt once the save is loaded.
    static void afterLoad();
};

}  // namespace Tolvenar
