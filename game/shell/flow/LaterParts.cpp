#include "game/shell/flow/LaterParts.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

// Both futures have already succeeded. The watches discard their listener and return a null
// registration, so no text ever arrives through these defaults.
LaterParts::LaterParts()
    : save([] { return LumEngine::concurrent::Futures::success(LumEngine::Unit{}); }),
      watchTotalIdleCash([](const TextListener&) { return LumEngine::concurrent::RegistrationPtr{}; }),
      watchSoftCurrency([](const TextListener&) { return LumEngine::concurrent::RegistrationPtr{}; }),
      synchronizeServerTime([] { return LumEngine::concurrent::Futures::success(true); }) {}

LaterParts& LaterParts::instance() {
    return *LazySingleton<LaterParts>::get([] { return std::make_unique<LaterParts>(); });
}

void LaterParts::resetForTests() { LazySingleton<LaterParts>::reset(); }

}  // namespace Brask::Quarvel
