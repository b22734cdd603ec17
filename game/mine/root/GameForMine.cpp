/*
 * Creates the one GameForMine on first use; a reference taken before resetForTests must not be
 * used afterwards.
 */
#include "game/mine/root/GameForMine.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

GameForMine& GameForMine::instance() {
    return *LazySingleton<GameForMine>::get([] { return std::make_unique<GameForMine>(); });
}

void GameForMine::resetForTests() { LazySingleton<GameForMine>::reset(); }

}  // namespace Brask::Quarvel
