/*
 * Makes the one seam holder on first request; its functions start empty, and calling an empty
 * std::function throws.
 */
#include "game/shell/popup/GameForPopups.h"

#include <memory>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

GameForPopups& GameForPopups::instance() {
    return *LazySingleton<GameForPopups>::get([] { return std::make_unique<GameForPopups>(); });
}

void GameForPopups::resetForTests() { LazySingleton<GameForPopups>::reset(); }

}  // namespace Brask::Quarvel
