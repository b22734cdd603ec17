/*
 * Serves the one table of seams, built with each of them empty; calling one before it is installed
 * throws std::bad_function_call.
 */
#include "game/screens/GameForScreens.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

GameForScreens& GameForScreens::instance() {
    return *LazySingleton<GameForScreens>::get([] { return std::make_unique<GameForScreens>(); });
}

void GameForScreens::resetForTests() { LazySingleton<GameForScreens>::reset(); }

}  // namespace Brask::Quarvel
