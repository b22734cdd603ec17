#pragma once

namespace Tolvenar {

// The left bar in the program: shown and hidden with the other menu bars,
// and its buttons back when the tutorial ends. Call before the game's root
// is made.
struct LeftBarWiring {
    static void install();
};

}  // namespace Tolvenar
