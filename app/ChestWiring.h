#pragma once

namespace Tolvenar {

// Chests in the program: a chest reward of the inventory's reward road
// becomes that many chests of its tier on the chest screen's list.
struct ChestWiring {
    static void install();
};

}  // namespace Tolvenar
