#include "game/shell/flow/GameForShell.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

GameForShell::GameForShell()
    : save([] { return LumEngine::concurrent::Futures::success(LumEngine::Unit{}); }),
      watchTotalIdleCash([](const TextListener&) { return LumEngine::concurrent::RegistrationPtr{}; }),
      watchSoftCurrency([](const TextListener&) { return LumEngine::concurrent::RegistrationPtr{}; }),
      synchronizeServerTime([] { return LumEngine::concurrent::Futures::success(true); }) {}

GameForShell& GameForShell::instance() {
    return *LazySingleton<GameForShell>::get([] { return std::make_unique<GameForShell>(); });
}

void GameForShell::resetForTests() { LazySingleton<GameForShell>::reset(); }

}  // namespace Brask::Quarvel
