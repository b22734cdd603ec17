/*
 * Runs the start-up as a chain of states, each doing its work in onEnter and naming its successor
 * once that work is done. The path is Bootstrapping, InfoLoad, VersionCheck, AssetbundleDownload,
 * UILoad, BankLoad, Initialization, TutorialCheck and then the battle initialisation. Loads go
 * through runLoad and delays through after; both drop their callback when the state is no longer
 * the active one, which is why those lambdas may capture this. Initialization also waits for work
 * outside runLoad and guards it with weak pointers of its own.
 */
#include "game/shell/startup/StartupStates.h"

#include <exception>
#include <vector>

#include <fmt/format.h>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "framework/ui/panel/UIController.h"
#include "game/shell/audio/BGMController.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/localization/RichTextWrapper.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/StartupServices.h"

namespace Brask::Quarvel {

namespace {

void logLine(const std::string& text) { Platform::Debug::log(text); }

void showLoading(bool withProgress, const std::string& labelKey) {
    LoadingUIPanel::instance()->showPanel(withProgress, labelKey);
}

// The red dot of the referral reward, on while new referrals wait.
void showReferralReward(bool on) {
    // Both directions are handled, so a count of 0 also clears a dot left on earlier.
    auto& notifier = NotifyController::instance();
    on ? notifier.ActivateNotifier(NotifyController::REFERRAL_REWARD)
       : notifier.DeactivateNotifier(NotifyController::REFERRAL_REWARD);
}

}  // namespace

void DevBootstrappingState::onEnter(const std::shared_ptr<LumEngine::StateParam>& /*param*/, TzState /*prevState*/) {
    // The 2 s start when the load has succeeded, so time spent on retries is not part of them. The
    // loading panel is first shown by the next state, since it is loaded here.
    runLoad(&StartupSteps::loadLocalUIs, [this] { after(kDelaySeconds, [this] { goToState(TzState::InfoLoad); }); });
}

void DevInfoLoadState::onEnter(const std::shared_ptr<LumEngine::StateParam>& /*param*/, TzState /*prevState*/) {
    showLoading(false, "");
    runLoad(&StartupSteps::loadTables, [this] { goToState(TzState::VersionCheck); });
}

void DevVersionCheckState::onEnter(const std::shared_ptr<LumEngine::StateParam>& /*param*/, TzState /*prevState*/) {
    // Here the wait comes first: if the state is left within the 1.5 s, the manifest load never
    // starts.
    after(kDelaySeconds,
          [this] { runLoad(&StartupSteps::initManifest, [this] { goToState(TzState::AssetbundleDownload); }); });
}

void DevAssetBundleDownloadState::onEnter(const std::shared_ptr<LumEngine::StateParam>& /*param*/, TzState /*prevState*/) {
    showLoading(false, "Loading_InitCheck");
    runLoad(&StartupSteps::initBundles, [this] { goToState(TzState::UILoad); });
}

void DevUILoadState::onEnter(const std::shared_ptr<LumEngine::StateParam>& /*param*/, TzState /*prevState*/) {
    showLoading(true, "Loading_SpriteAtlas");
    // The panels wait for the atlases, whose step installs the sprite loaders. Each runLoad
    // retries only its own step, so a failed panel load does not load the atlases again.
    runLoad(&StartupSteps::loadAtlases, [this] {
        showLoading(true, "Loading_LoadUI");
        runLoad(&StartupSteps::loadPanels, [this] { goToState(TzState::BankLoad); });
    });
}

void DevUILoadState::onExit(TzState /*nextState*/) {
    const auto& root = LumHost::UI::UIController::instance().uiRoot();
    if (Platform::exists(root))
        LumHost::UI::LocalizationFontChanger::instance().registerAll<Platform::RichText, RichTextWrapper>(*root);
}

void DevSoundBankLoadState::onEnter(const std::shared_ptr<LumEngine::StateParam>& /*param*/, TzState /*prevState*/) {
    // Music that cannot start (a missing bus or bank) must not stop the game.
    try {
        // If the banks throw, the music controller is not initialised either, and the state still
        // moves on without offering a retry.
        StartupSteps::instance().loadSoundBanks();
        BGMController::instance().initialize();
    } catch (...) {
        Platform::Debug::logException(std::current_exception());
    }
    goToState(TzState::Initialization);
}

void InitializationState::onEnter(const std::shared_ptr<LumEngine::StateParam>& /*param*/, TzState /*prevState*/) {
    showLoading(false, "Loading_PlayerProfile");
    // The save, the executor and the services run once, in this order, before the scene load. A
    // retry after a failed scene load repeats that load alone.
    GameForShell::instance().loadFromLocalData();
    LumHost::MainThreadExecutor::create();
    StartupServices::start();
    showLoading(true, "Loading_GameScene");
    runLoad(&StartupSteps::loadBattleScene, [this] { checkCloud(); });
}

void InitializationState::checkCloud() {
    LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Connecting");
    // A device that is not linked skips the check and goes on at once. Both paths hide the popup
    // before proceeding.
    if (!PlayerPreferences::linkedToCloud()) {
        logLine("Offline Preference");
        LoadingPopupUIPanel::instance()->hidePanel();
        proceedToGame();
        return;
    }
    const std::weak_ptr<LumEngine::GameFlowState<TzState>> weak = weak_from_this();
    StartupSteps::instance().checkCloudSave([this, weak] {
        // The answer can arrive after this state is gone, so the weak pointer is tested before any
        // member is used.
        if (!weak.lock()) return;
        LoadingPopupUIPanel::instance()->hidePanel();
        proceedToGame();
    });
}

void InitializationState::proceedToGame() {
    const std::weak_ptr<LumEngine::GameFlowState<TzState>> weak = weak_from_this();
    const auto next = [weak] {
        if (const auto self = weak.lock()) self->goToState(TzState::TutorialCheck);
    };
    // Either may fail without stopping the start; a failed synchronisation keeps the clock's offset.
    const LumEngine::concurrent::Promise<bool> referralsDone;
    // The promise turns the count into a Future<bool>, the type the batch below needs to hold both
    // in one vector. It resolves true even when the fetch fails, so being offline cannot block the
    // start; the dot then stays as it was.
    StartupSteps::instance().fetchReferralCount().onComplete(
        [referralsDone](const LumEngine::concurrent::Validation<std::int32_t>& count) {
            if (!count.hasException()) showReferralReward(count.value() > 0);
            referralsDone.resolve(true);
        });
    // Started without waiting for the referral count, so the two run side by side and the batch
    // ends with the slower one.
    const auto synchronised = GameForShell::instance().synchronizeServerTime();
    LumEngine::concurrent::Futures::batch(std::vector{referralsDone.future(), synchronised})
        .onComplete([next](const auto& /*outcomes*/) { next(); });
}

// On the normal path the local save is loaded and the cloud check has answered by now, so
// auto-saving begins after both.
void InitializationState::onExit(TzState /*nextState*/) { StartupSteps::instance().startAutoSave(); }

std::int32_t DevTutorialCheckState::nextTutorial() {
    const std::int32_t last = StartupSteps::instance().lastWatchedTutorial();
    // 0 gives 1 and 16 gives 17; 17 or more gives 17, so the result never passes the total.
    return last >= TotalTutorialNum ? TotalTutorialNum : last + 1;
}

void DevTutorialCheckState::onEnter(const std::shared_ptr<LumEngine::StateParam>& /*param*/, TzState /*prevState*/) {
    const std::int32_t next = nextTutorial();
    logLine(fmt::format("DevTutorialCheckState, OnEnter--  next tutorial: {0}", next));
    const DevMain* const root = DevMain::instance();
    // Without a root, tutorials are on.
    const bool showTutorial = root == nullptr || root->showTutorial;
    // The panel is loaded for a next step up to 16. After step 16 next is already 17, so the
    // battle initialisation follows directly.
    if (showTutorial && next < TotalTutorialNum && !StartupSteps::instance().tutorialControllerExists()) {
        showLoading(true, "Loading_LoadTutorial");
        runLoad(&StartupSteps::loadTutorialPanel, [this] { goToState(TzState::Quarvel_BattleInitialization); });
        // Without this return the state would be left at once, and the callback of the pending
        // load would be dropped.
        return;
    }
    goToState(TzState::Quarvel_BattleInitialization);
}

}  // namespace Brask::Quarvel
