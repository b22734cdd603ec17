#pragma once

namespace Tolvenar {

// The purchase popups in the program: the confirmation, the bundle
// contents, the subscription overview behind the top bar's button and the
// package offer the battle screen asks for.
struct PurchasePopupsWiring {
    // The seams of the top bar and the battle screen.
    static void install();
    // The four popups' models attached to their panels.
    static void providePanels();
};

}  // namespace Tolvenar
