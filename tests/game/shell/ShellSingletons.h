/*
 * Brings the process-wide state of the shell, the platform and the framework back to a known start
 * with one call. Most entries are dropped through their own reset, while the game seams, the
 * start-up steps and the advertisement service are refilled with idle or scripted answers, and a
 * few static loaders are set to null. ShellFixture calls it in its constructor and again in its
 * destructor, so no test inherits state from the one before or leaves any behind. A new singleton
 * that keeps state between tests needs a line here as well.
 */
#pragma once

#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/host/web/WebRequestClient.h"
#include "framework/ui/display/GuiRawImageBinder.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "framework/ui/input/GuiAudioManager.h"
#include "framework/ui/panel/UIController.h"
#include "game/shell/atlas/SpriteAtlasManager.h"
#include "game/shell/audio/BGMController.h"
#include "game/shell/audio/VOController.h"
#include "game/shell/flow/ConfirmExitPopupUIPanel.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/flow/GameForShell.h"
#include "game/shell/flow/PowerSavingUIPanel.h"
#include "game/shell/binders/SpriteBinders.h"
#include "game/shell/currency/CurrencyGainPool.h"
#include "game/shell/data/ConfigDataLoader.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/data/TipsInfo.h"
#include "game/shell/localization/LanguagePopupUIPanel.h"
#include "game/shell/localization/LocalizationController.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/localization/RichFontSettings.h"
#include "game/shell/localization/WorldSpaceRichText.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/BottomUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/GalleryPopupUIPanel.h"
#include "game/shell/popup/InputTextPopupUIPanel.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "game/shell/popup/TipsPopupUIPanel.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/PanelModels.h"
#include "game/shell/startup/StartupSteps.h"
#include "game/shell/touch/ButtonSelectedGraphic.h"
#include "game/shell/uimodel/CharacterUISkelPool.h"
#include "platform/audio/AudioSystem.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sprites/SpriteAtlasEvents.h"
#include "tests/game/shell/IdleGame.h"
#include "tests/game/shell/ScriptedAdService.h"

namespace ShellTest {

// Fresh game-shell and framework singletons, for a test or a benchmark run
// that starts the game again in the same process.
inline void resetShellSingletons() {
    // The order runs from the shell's own objects down to the services they use, with the
    // executors and the scheduler factory last. In ShellFixture the engine is a member, so it is
    // alive during both calls: it is built before the constructor's body and destroyed after the
    // destructor's.
    Brask::Quarvel::BGMController::resetForTests();
    Brask::Quarvel::VOController::resetForTests();
    Brask::Quarvel::DevStateMachine::resetForTests();
    Brask::Quarvel::PowerSavingUIPanel::resetForTests();
    Brask::Quarvel::ConfirmExitPopupUIPanel::resetForTests();
    Brask::Quarvel::ConfirmationPopupUIPanel::resetForTests();
    Brask::Quarvel::InputTextPopupUIPanel::resetForTests();
    Brask::Quarvel::TipsPopupUIPanel::resetForTests();
    Brask::Quarvel::LanguagePopupUIPanel::resetForTests();
    Brask::Quarvel::BottomUIPanel::resetForTests();
    Brask::Quarvel::PortraitPopupUIPanel::resetForTests();
    Brask::Quarvel::GalleryPopupUIPanel::resetForTests();
    Brask::Quarvel::NotifyController::resetForTests();
    // Resets and then installs default callbacks, so a test that wants its own must assign them
    // after this function has run.
    idleGameForPopups();
    Brask::Quarvel::QelEventManager::resetForTests();
    // Replacing the factory also drops the service made by the old one, so the next GetService
    // builds a ScriptedAdService with an empty script and no recorded placements.
    useScriptedAds();
    Brask::Quarvel::LocalizationController::resetForTests();
    // The language has a reset of its own beside the one for the manager, so both calls are made.
    Brask::Quarvel::LocalizationInfoManager::resetLanguageForTests();
    Brask::Quarvel::LocalizationInfoManager::resetForTests();
    Brask::Quarvel::TipsInfoManager::resetForTests();
    Brask::Quarvel::RichFontSettings::resetForTests();
    LumHost::UI::LocalizationFontChanger::resetForTests();
    Brask::Quarvel::SpriteAtlasManager::resetForTests();
    Brask::Quarvel::CurrencyGainPool::resetForTests();
    Brask::Quarvel::CharacterUISkelPool::resetForTests();
    Brask::Quarvel::ButtonSelectedGraphic::resetForTests();
    Brask::Quarvel::WorldSpaceRichText::resetForTests();
    // A static hook, not an instance: null takes off a loader that a test may have installed,
    // along with whatever that loader captured.
    Brask::Quarvel::SpriteBinder::setSpriteLoader(nullptr);
    // Like the popups' view, this is reset and refilled, for example with map id "1" and tutorial
    // step -1.
    idleGameForShell();
    // Leaves loads that succeed at once. ShellFixture calls holdStartup afterwards to swap in
    // loads that never complete; the other way round, this call would overwrite them.
    idleStartupSteps();
    Brask::Quarvel::LoadingUIPanel::resetForTests();
    Brask::Quarvel::LoadingPopupUIPanel::resetForTests();
    Brask::Quarvel::LoadErrorPopupUIPanel::resetForTests();
    Brask::Quarvel::PanelModels::resetForTests();
    Brask::Quarvel::ConfigDataLoader::resetForTests();
    Brask::Quarvel::SynchronizedTime::resetForTests();
    Platform::Audio::AudioSystem::resetForTests();
    Platform::Sdk::AttributionSdk::resetForTests();
    Platform::Sdk::AdMediationSdk::resetForTests();
    Platform::Sdk::LocalNotifications::resetForTests();
    // SpriteAtlasManager hooks into these events when initialized, and its own reset has already
    // run above.
    Platform::SpriteAtlasEvents::resetForTests();
    LumHost::UI::UIController::resetForTests();
    // Null here and on the next line detaches objects that belonged to the finished test.
    LumHost::UI::GuiAudioManager::setAudioManager(nullptr);
    LumHost::UI::GuiRawImageBinder::setLoader(nullptr);
    LumHost::web::WebRequestClient::resetForTests();
    LumHost::Assets::AssetManager::resetForTests();
    LumHost::loader::AssetBundleLoader::resetForTests();
    LumHost::scheduler::MonoTimeDirvenFactory::resetForTests();
    // From here on the means of running work are reset, after everything above that could have
    // used them.
    LumHost::MainThreadExecutor::resetForTests();
    LumHost::RoutineExecutor::resetForTests();
    LumEngine::scheduler::SchedulerFactory::resetForTests();
}

}  // namespace ShellTest
