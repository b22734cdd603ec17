#pragma once

namespace Tolvenar {

// The gacha screen's fly-in in the program: the ticket pool's template gets
// its flight, and a floor unlock that wins a ticket flies one. Call before
// the game's root is made.
struct GachaWiring {
    static void install();
};

}  // namespace Tolvenar
