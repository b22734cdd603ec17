#include "game/shell/popup/GameForPopups.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

GameForPopups::GameForPopups()
    : saveLocal([] { return LumEngine::concurrent::Futures::success(true); }),
      watchCollection([](const CollectionListener&, const std::function<void(const std::string&)>&) {
          return LumEngine::concurrent::RegistrationPtr{};
      }),
      requestAdBoost([] { return LumEngine::concurrent::Futures::success(false); }) {}

GameForPopups& GameForPopups::instance() {
    return *LazySingleton<GameForPopups>::get([] { return std::make_unique<GameForPopups>(); });
}

void GameForPopups::resetForTests() { LazySingleton<GameForPopups>::reset(); }

}  // namespace Brask::Quarvel
