#pragma once

namespace Tolvenar {

// The bounty lane in the program: its components known to templates and
// its combat scene "bounty_combat" registered with the scene manager. Call
// before the game's root is made.
struct BountyLaneWiring {
    static void install();
};

}  // namespace Tolvenar
