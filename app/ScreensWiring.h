#pragma once

namespace Tolvenar {

// The game's screens in the program: their game-flow states in place of
// the shell's stand-ins (call before the game's root is made) and their
// panels handed to the start-up (call once the profile is configured: the
// panels follow its balances and towers).
struct ScreensWiring {
    static void installStates();
    static void providePanels();
};

}  // namespace Tolvenar
