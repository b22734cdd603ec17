#pragma once

namespace Tolvenar {

// Daily rewards and the misc record in the program: the left bar's
// daily-reward button follows the standard track, and the rating popup asks
// the misc record and keeps its answers there. Call before the game's root
// is made.
struct DailyRewardWiring {
    static void install();
    // The daily-reward popup's panel.
    static void providePanels();
};

}  // namespace Tolvenar
