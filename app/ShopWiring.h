#pragma once

namespace Tolvenar {

// The shop in the program: the invasion shop lists its rows through the
// shop's item views.
struct ShopWiring {
    static void install();
};

}  // namespace Tolvenar
