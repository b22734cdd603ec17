#pragma once

#include <functional>

namespace Brask::Quarvel {

// The calls of the game's screens into parts built later, in the manner of
// LaterParts: each seam has its callee's contract and a default that
// answers as a game without that part would. The code that builds the
// callee installs the real call. One per program. Main thread only.
struct ScreenSeams {
    [[nodiscard]] static ScreenSeams& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    // LeftBarUIPanel `showPanel` (true) / `hidePanel` (false).
    std::function<void(bool)> showLeftBar = [](bool) {};
    // LeftBarUIPanel `OnEndTutorial`: the bar's buttons the tutorial hid come back.
    std::function<void()> endTutorialOnLeftBar = [] {};
};

}  // namespace Brask::Quarvel
