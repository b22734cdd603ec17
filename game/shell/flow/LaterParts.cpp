#include "game/shell/flow/LaterParts.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"

namespace Brask::Quarvel {

namespace {

std::unique_ptr<LaterParts>& slot() {
    static std::unique_ptr<LaterParts> held;
    return held;
}

}  // namespace

LaterParts::LaterParts()
    : save([] { return LumEngine::concurrent::Futures::success(LumEngine::Unit{}); }),
      watchTotalIdleCash([](const TextListener&) { return LumEngine::concurrent::RegistrationPtr{}; }),
      watchSoftCurrency([](const TextListener&) { return LumEngine::concurrent::RegistrationPtr{}; }),
      synchronizeServerTime([] { return LumEngine::concurrent::Futures::success(true); }) {}

LaterParts& LaterParts::instance() {
    auto& held = slot();
    if (!held) held = std::make_unique<LaterParts>();
    return *held;
}

void LaterParts::resetForTests() { slot().reset(); }

}  // namespace Brask::Quarvel
