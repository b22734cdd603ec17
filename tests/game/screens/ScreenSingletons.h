#pragma once

#include "game/screens/ScreenSeams.h"

namespace ScreenTest {

// The screens' singletons back to new.
inline void resetScreenSingletons() {
    Brask::Quarvel::ScreenSeams::resetForTests();
}

}  // namespace ScreenTest
