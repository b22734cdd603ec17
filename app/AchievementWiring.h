#pragma once

namespace Tolvenar {

// Achievements in the program: the left bar's and the options panel's
// achievement buttons open the achievement popup. The save owner and the
// progress binding join the save's wiring. Call before the game's root is made.
struct AchievementWiring {
    static void install();
    // The achievement popup's panel.
    static void providePanels();
    // The options panel's "achievement" popup.
    static void showPopup();
};

}  // namespace Tolvenar
