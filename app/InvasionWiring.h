#pragma once

namespace Tolvenar {

// The invasion event: its rules behind the shell's, the inventory's and
// the world map's seams, and its screen's components and token fly-in.
struct InvasionWiring {
    // Before the start-up loads the templates.
    static void install();
};

}  // namespace Tolvenar
