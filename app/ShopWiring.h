#pragma once

namespace Tolvenar {

// The shop in the program: the invasion shop lists its rows through the
// shop's item views.
struct ShopWiring {
    static void install();
    // The shop's panel, made once the panels load (it lists the product
    // table's rows as it is made).
    static void providePanels();
};

}  // namespace Tolvenar
