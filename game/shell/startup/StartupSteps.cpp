#include "game/shell/startup/StartupSteps.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

namespace {

LumEngine::concurrent::FutureWithProgress<bool> done() {
    const LumEngine::concurrent::PromiseWithProgress<bool> promise;
    promise.resolve(true);
    return promise.futureWithProgress();
}

}  // namespace

StartupSteps::StartupSteps()
    : loadLocalUIs(done),
      loadTables(done),
      initManifest(done),
      initBundles(done),
      loadAtlases(done),
      loadPanels(done),
      loadBattleScene(done),
      loadTutorialPanel(done),
      localize([](const std::string& key) { return LumEngine::datastructure::LocalizationKey(key).localized(); }),
      fetchReferralCount([]() -> LumEngine::concurrent::Future<std::int32_t> { return LumEngine::concurrent::Futures::failure<std::int32_t>("Offline"); }) {}

StartupSteps& StartupSteps::instance() {
    return *LazySingleton<StartupSteps>::get([] { return std::make_unique<StartupSteps>(); });
}

void StartupSteps::resetForTests() { LazySingleton<StartupSteps>::reset(); }

}  // namespace Brask::Quarvel
