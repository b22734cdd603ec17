#pragma once

namespace Tolvenar {

// Bounty missions in the program: the combat scene "bounty_combat" and the
// components of its templates. Call before the game's root is made.
struct BountyWiring {
    static void install();
};

}  // namespace Tolvenar
