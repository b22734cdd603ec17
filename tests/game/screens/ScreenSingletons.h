#pragma once

namespace ScreenTest {

// The screens' singletons back to new, and the layers above the screens
// answering as a game without them would (idleGameForScreens). Compiled
// once, apart from the tests, since the panels' headers are heavy.
void resetScreenSingletons();

}  // namespace ScreenTest
