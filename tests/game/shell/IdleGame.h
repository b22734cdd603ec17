#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/startup/StartupSteps.h"

namespace ShellTest {

// The shell's view of the game as a game with nothing above the shell would
// answer: saves succeed at once, no tutorial runs, no purchase is pending,
// the clock is in step, and every notice is dropped. The tests of the lower
// layers start from this; a test that watches a seam installs its own.
inline void idleGameForShell() {
    using Brask::Quarvel::GameForShell;
    namespace concurrent = LumEngine::concurrent;
    GameForShell::resetForTests();
    GameForShell& game = GameForShell::instance();
    game.saveLocal = [] {};
    game.save = [] { return concurrent::Futures::success(LumEngine::Unit{}); };
    game.pauseAutoSave = [](bool) {};
    game.terminateAutoSave = [] {};
    game.resetAutoSaveTimer = [] {};
    game.cloudSavePref = [] { return false; };
    game.setCloudSavePref = [](bool) {};
    game.clearSaveQueue = [] {};
    game.resetLocalData = [] {};
    game.loadFromLocalData = [] {};
    game.currentMapId = [] { return std::string("1"); };
    game.clearMine = [] {};
    game.setMainCameraActive = [](bool) {};
    game.setWorldLastCollected = [](const std::string&) {};
    game.terminateIdleCash = [] {};
    game.watchTotalIdleCash = [](const GameForShell::TextListener&) { return concurrent::RegistrationPtr{}; };
    game.watchSoftCurrency = [](const GameForShell::TextListener&) { return concurrent::RegistrationPtr{}; };
    game.synchronizeServerTime = [] { return concurrent::Futures::success(true); };
    game.checkNewSession = [](Platform::TimeSpan) {};
    game.cancelInvasionDamage = [] {};
    game.restartInvasionDamage = [] {};
    game.scheduleOfflineNotification = [] {};
    game.cancelAllNotifications = [] {};
    game.purchaseInProgress = [] { return false; };
    game.tutorialActive = [] { return false; };
    game.tutorialStepId = [] { return std::int32_t{-1}; };
    game.forceTutorialCleanUp = [] {};
    game.showMenuBars = [](bool) {};
}

// The popups' view of the game likewise: local saves succeed, the collection
// never changes, no advertisement is watched.
inline void idleGameForPopups() {
    using Brask::Quarvel::GameForPopups;
    namespace concurrent = LumEngine::concurrent;
    GameForPopups::resetForTests();
    GameForPopups& game = GameForPopups::instance();
    game.saveLocal = [] { return concurrent::Futures::success(true); };
    game.watchCollection = [](const GameForPopups::CollectionListener&,
                              const std::function<void(const std::string&)>&) { return concurrent::RegistrationPtr{}; };
    game.requestAdBoost = [] { return concurrent::Futures::success(false); };
    game.giveAdBoost = [] {};
}

// A start-up load that has succeeded.
inline LumEngine::concurrent::FutureWithProgress<bool> instantLoad() {
    const LumEngine::concurrent::PromiseWithProgress<bool> promise;
    promise.resolve(true);
    return promise.futureWithProgress();
}

// The start-up's steps as a game with nothing above the shell would take
// them: every load succeeds at once, there are no sound banks, no referrals
// (the count fails offline), no tutorial controller and no tutorial watched;
// the cloud check goes on with the local save and the auto-save starts
// nothing. The empty mine opens.
inline void idleStartupSteps() {
    using Brask::Quarvel::StartupSteps;
    namespace concurrent = LumEngine::concurrent;
    StartupSteps::resetForTests();
    StartupSteps& steps = StartupSteps::instance();
    for (auto* load : {&steps.loadLocalUIs, &steps.loadTables, &steps.initManifest, &steps.initBundles,
                       &steps.loadAtlases, &steps.loadPanels, &steps.loadBattleScene, &steps.loadTutorialPanel}) {
        *load = instantLoad;
    }
    steps.loadSoundBanks = [] {};
    steps.initCommunity = [] {};
    steps.fetchReferralCount = []() -> concurrent::Future<std::int32_t> {
        return concurrent::Futures::failure<std::int32_t>("Offline");
    };
    steps.checkCloudSave = [](const std::function<void()>& proceed) { proceed(); };
    steps.lastWatchedTutorial = [] { return std::int32_t{0}; };
    steps.tutorialControllerExists = [] { return false; };
    steps.startAutoSave = [] {};
}

}  // namespace ShellTest
