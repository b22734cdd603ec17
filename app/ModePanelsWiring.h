#pragma once

namespace Tolvenar {

// The panels of the bounty missions and the invasion, a unit apart from
// the screens' panels: their headers together take longer to compile than
// a unit may.
struct ModePanelsWiring {
    static void providePanels();
};

}  // namespace Tolvenar
