/*
 * Holds the program's one set of game seams, created empty on first use and dropped by the test
 * reset.
 */
#include "game/shell/flow/GameForShell.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

GameForShell& GameForShell::instance() {
    return *LazySingleton<GameForShell>::get([] { return std::make_unique<GameForShell>(); });
}

void GameForShell::resetForTests() { LazySingleton<GameForShell>::reset(); }

}  // namespace Brask::Quarvel
