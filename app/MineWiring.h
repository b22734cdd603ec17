#pragma once

namespace Tolvenar {

// The mine in the program: its components known to templates, its battle
// states in place of the shell's stand-ins and the battle scene "lim_battle"
// built from the mine's scene template. Call after the start-up loaders are
// installed and before the game-flow machine starts. Main thread only.
struct MineWiring {
    static void install();
};

}  // namespace Tolvenar
