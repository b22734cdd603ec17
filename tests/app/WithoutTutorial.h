#pragma once

#include "app/PlaySession.h"

namespace AppTest {

// The options of a new player's run that keeps the first-run tutorial off,
// which the settings turn on: for tests of a new player that are not about it.
[[nodiscard]] inline Tolvenar::PlayOptions withoutTutorial(Tolvenar::PlayOptions options) {
    options.showTutorial = false;
    return options;
}

}  // namespace AppTest
