/*
 * Resets the screens for a test: the idle game first, then panels, then destinations.
 */
#include "tests/game/screens/ScreenSingletons.h"

#include "tests/game/screens/IdleGameForScreens.h"
#include "tests/game/screens/support/ScreenResets.h"

namespace ScreenTest {

void resetScreenSingletons() {
    idleGameForScreens();
    resetScreenPanels();
    resetScreenDestinations();
}

}  // namespace ScreenTest
