/*
 * Drives the app from the engine's lifecycle calls: awake sets up the services, start launches the
 * state machine, and update runs the idle countdown and the back key. Losing focus stamps the time
 * and saves; regaining it measures the absence and may synchronize the server time before idle
 * cash is offered. These paths share lastOutFocusTime, idleTimer and created_, the last of which
 * holds back start, update and the focus handling until awake has finished.
 */
#include "game/shell/flow/DevMain.h"

#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/bundle/EngineRequest.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/host/web/WebRequestClient.h"
#include "framework/ui/display/GuiRawImageBinder.h"
#include "framework/ui/input/GuiAudioManager.h"
#include "game/shell/atlas/SpriteAtlasManager.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/PlaceholderStates.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/sdk/AdMediationSdk.h"

namespace Brask::Quarvel {

namespace {

// Set by awake and cleared by onDestroy. Asynchronous callbacks read it to learn whether a DevMain
// still exists.
DevMain* root = nullptr;

const Platform::TimeSpan kIdleCashTrigger = Platform::TimeSpan::fromMinutes(DevMain::IdleCashTriggerTimeInMinutes);


// Compares the states' numbers, so the numbering of TzState is part of the logic: moving a state
// changes when the countdown runs, when focus loss saves and when notifications are scheduled.
bool atLeast(TzState state, TzState bound) { return stateNumber(state) >= stateNumber(bound); }

void logLine(const std::string& text) { Platform::Debug::log(text); }

}  // namespace

DevMain* DevMain::instance() noexcept { return root; }

// For example, a threshold of 5 minutes gives 300 seconds.
float DevMain::thresholdSeconds() const noexcept { return static_cast<float>(currentIdleThresholdInMinutes) * 60.0f; }

// With debugCounter the countdown has one second left, so power saving can be tried without the
// full wait. The conditions in runIdleCountdown still apply.
void DevMain::ResetIdleCounter(bool debugCounter) { idleTimer = debugCounter ? 1.0f : thresholdSeconds(); }

// Sets the flag and the engine's log filter together; assigning debug alone would leave the filter
// as it was.
void DevMain::setDebug(bool on) {
    debug = on;
    Platform::Engine::current().log().setFilterLogType(debug ? Platform::LogType::Log : Platform::LogType::Error);
}

// Has the same signature as loadLocalImage, so awake can hand either one to the image binder.
DevMain::TextureFuture DevMain::loadBundleImage(const std::string& path) {
    return LumHost::Assets::AssetManager::instance()->loadAssetAsync<Platform::Texture2D>(path, false, true, true);
}

DevMain::TextureFuture DevMain::loadLocalImage(const std::string& path) {
    return LumHost::loader::awaitEngineRequest<std::shared_ptr<Platform::Texture2D>>(
        [&path] { return Platform::Engine::current().resources().loadAsync<Platform::Texture2D>(path); },
        [](const Platform::ResourceRequest& request) {
            // Yields null when the loaded asset is not a Texture2D.
            return std::dynamic_pointer_cast<Platform::Texture2D>(request.asset());
        });
}

void DevMain::awake() {
    Platform::Engine& engine = Platform::Engine::current();
    // Read first: debug and the authorization value decide what follows.
    settings_ = GameSettings::loadFile(engine.device().readOnlyAssetsPath() / std::string(GameSettings::kFileName));
    debug = settings_.debug;
    serviceMode = settings_.serviceMode;

    root = this;
    engine.setTargetFrameRate(kTargetFrameRate);
    LumEngine::LogUtil::setLoggers([](const LumEngine::LogValue& value) { Platform::Debug::log(value.text()); },
                                   [](const LumEngine::LogValue& value) { Platform::Debug::logWarning(value.text()); },
                                   [](const LumEngine::LogValue& value) { Platform::Debug::logError(value.text()); },
                                   [](std::exception_ptr exception) { Platform::Debug::logException(exception); });
    LumHost::scheduler::installSchedulerFactory();
    engine.device().screen().setSleepTimeout(Platform::Screen::kNeverSleep);
    buildBytes = false;
    showTutorial = settings_.showTutorial;
    loadBundle = true;
    // The flag was already read from the settings above; this call brings the log filter in line
    // with it.
    setDebug(debug);
    SpriteAtlasManager::instance().initialize();

    auto& preferences = engine.device().preferences();
    // Without a stored choice the device's system language is used.
    LocalizationInfoManager::setLanguage(
        static_cast<CustomSystemLanguage>(preferences.getInt(
            PlayerPreferences::OPTION_LANGUAGE, static_cast<std::int32_t>(engine.device().systemLanguage()))),
        false);
    DevStateMachine::instance().init();
    applySettings();
    LumHost::UI::GuiAudioManager::setAudioManager(AudioController::instance());
    // Follows loadBundle, which was set to true above, so images come through the asset manager.
    LumHost::UI::GuiRawImageBinder::setLoader(loadBundle ? &DevMain::loadBundleImage : &DevMain::loadLocalImage);

    // A stored value below 1 switches the idle countdown off.
    currentIdleThresholdInMinutes =
        preferences.getInt(PlayerPreferences::OPTION_POWERSAVE, kDefaultIdleThresholdInMinutes);
    idleTimer = thresholdSeconds();
    // Set last, so start, update and the focus handler do not work with a half-built setup.
    created_ = true;
}

void DevMain::applySettings() {
    // The client is configured before its instance is fetched to receive the token.
    LumHost::web::WebRequestClient::configure(settings_.web);
    LumHost::web::WebRequestClient::instance()->setAuthorizationToken(settings_.web.defaultAuthorization);
}

void DevMain::start() {
    if (created_) DevStateMachine::instance().start();
}

void DevMain::update() {
    if (!created_) return;
    runIdleCountdown();
    if (Platform::Engine::current().input().backKeyDown()) DevStateMachine::instance().backButton();
    onUpdate_.fire();
}

// Counts down only from the Quarvel_Battle state on; in earlier states the timer keeps its value.
// A key or touch refills it, otherwise the frame time is taken off: from 300 seconds, frames of
// 0.5 seconds reach zero after 600 updates.
void DevMain::runIdleCountdown() {
    const TzState state = DevStateMachine::instance().currentState();
    if (currentIdleThresholdInMinutes < 1 || !atLeast(state, TzState::Quarvel_Battle)) return;
    const Platform::Input& input = Platform::Engine::current().input();
    if (input.anyKey() || input.touchCount() > 0) {
        idleTimer = thresholdSeconds();
        return;
    }
    idleTimer -= Platform::Engine::current().time().deltaTime();
    // During the tutorial the timer runs on below zero, so power saving starts on the first update
    // without input after the tutorial ends.
    if (idleTimer <= 0.0f && !GameForShell::instance().tutorialActive()) {
        DevStateMachine::instance().goToState(TzState::Quarvel_PowerSaving);
        // Refilled at once, or the next update would ask for the same state again.
        idleTimer = thresholdSeconds();
    }
}

void DevMain::onApplicationFocus(bool focused) {
    logLine(fmt::format("Focus bool: {0}", LumEngine::toText(focused)));
    if (!created_) return;
    const DevStateMachine& machine = DevStateMachine::instance();
    // Before the machine is initialised, a focus change is only logged.
    if (!machine.isInit()) return;
    const TzState state = machine.currentState();
    logLine(fmt::format("Current state: {0}, value: {1}, compare value: {2}", LumEngine::toText(state),
                        stateNumber(state), stateNumber(TzState::Quarvel_IdleCashGain)));
    if (focused)
        onFocusRegained();
    else
        onFocusLost();
}

void DevMain::onFocusLost() {
    // Stamped in whatever state the game is, since onFocusRegained and afterReturn both measure
    // the absence from it.
    lastOutFocusTime = SynchronizedTime::now();
    const TzState state = DevStateMachine::instance().currentState();
    GameForShell& game = GameForShell::instance();
    if (state == TzState::Quarvel_Invasion) game.cancelInvasionDamage();
    if (atLeast(state, TzState::Quarvel_PowerSaving)) {
        // The collection mark is set before saveLocal, so that the local save contains it.
        game.setWorldLastCollected(game.currentMapId());
        game.saveLocal();
    }
}

void DevMain::onFocusRegained() {
    GameForShell& game = GameForShell::instance();
    const TzState state = DevStateMachine::instance().currentState();
    // A purchase in progress also stops the return handling, as do the tutorial and the states
    // before Quarvel_IdleCashGain.
    if (game.tutorialActive() || !atLeast(state, TzState::Quarvel_IdleCashGain) || game.purchaseInProgress()) return;

    const bool invasion = state == TzState::Quarvel_Invasion;
    // An invasion synchronizes after an absence of any length, because its damage was cancelled on
    // focus loss and has to be restarted; other states do so only from the trigger time on.
    if (invasion || SynchronizedTime::timeSince(lastOutFocusTime) >= kIdleCashTrigger) {
        LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Connecting");
        game.synchronizeServerTime().onComplete([invasion](const auto& outcome) {
            // Looks the instance up again instead of capturing this, as the DevMain may be
            // destroyed before the answer comes.
            if (DevMain* const self = DevMain::instance()) self->afterReturn(invasion, !outcome.hasException());
        });
    }
    logLine(fmt::format("offFocus Timestamp: {0}, On focusTimeStamp: {1}, duration: {2}", lastOutFocusTime.toString(),
                        SynchronizedTime::now().toString(), SynchronizedTime::timeSince(lastOutFocusTime).toString()));
}

// Ends a return once the time request has finished. A failed request ends an invasion, without
// session check or idle cash; in the other states the return goes on regardless.
void DevMain::afterReturn(bool invasion, bool synchronised) {
    GameForShell& game = GameForShell::instance();
    LoadingPopupUIPanel::instance()->hidePanel();
    DevStateMachine& machine = DevStateMachine::instance();
    if (invasion) {
        if (!synchronised) {
            // The invasion screen's own back action: to the world map.
            if (const auto& flow = machine.machine())
                if (const auto state = flow->currentGameState()) state->PhysicalBackButton();
            return;
        }
        game.restartInvasionDamage();
    }
    // Measured anew, since the wait for the server adds to the absence. The trigger is tested
    // again because an invasion gets here after a short absence too.
    const Platform::TimeSpan away = SynchronizedTime::timeSince(lastOutFocusTime);
    game.checkNewSession(away);
    if (away >= kIdleCashTrigger) machine.goToState(TzState::Quarvel_IdleCashGain);
}

void DevMain::onApplicationPause(bool paused) {
    GameForShell& game = GameForShell::instance();
    Platform::Sdk::AdMediationSdk::instance().onApplicationPause(paused);
    game.pauseAutoSave(paused);
    // The ad SDK and the auto save hear of each pause; notifications are touched only from
    // TutorialCheck on.
    if (!atLeast(DevStateMachine::instance().currentState(), TzState::TutorialCheck)) return;
    if (paused)
        game.scheduleOfflineNotification();
    else
        game.cancelAllNotifications();
}

void DevMain::onApplicationQuit() { GameForShell::instance().terminateAutoSave(); }

void DevMain::onDestroy() {
    SpriteAtlasManager::instance().release();
    // Clears the pointer only if it is still this object, so a DevMain that has taken over since
    // stays reachable.
    if (root == this) root = nullptr;
}

}  // namespace Brask::Quarvel
