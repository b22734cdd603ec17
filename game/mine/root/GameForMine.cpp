#include "game/mine/root/GameForMine.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

GameForMine::GameForMine()
    : showReceivedItemsQueue([] { return LumEngine::concurrent::Futures::success(LumEngine::Unit{}); }) {}

GameForMine& GameForMine::instance() {
    return *LazySingleton<GameForMine>::get([] { return std::make_unique<GameForMine>(); });
}

void GameForMine::resetForTests() { LazySingleton<GameForMine>::reset(); }

}  // namespace Brask::Quarvel
