/*
 * Runs the root component through start-up, idling, focus changes, pause and quit on a test
 * engine, and checks the resulting state and the seam calls it makes. The settings file has to be
 * on disk before the root is created, because creation reads it; the first frame then starts the
 * state machine. Seams append to the fixture's call list, which is cleared before the event under
 * test so that exact sequences can be compared. Server time synchronisation stays pending until a
 * test settles the fixture's promise, which splits a return to the app into a part before the
 * clock answers and a part after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "platform/Debug.h"
#include "platform/Touch.h"
#include "platform/sdk/AdMediationSdk.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/game/shell/flow/RecordingSeams.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kToken = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

// An empty clean-up is enough here, since the back key test looks at whether the panel is still
// enabled. The key block is not overridden, so the back key may close it.
class WaitPopup final : public LumHost::UI::PopupPanelElement {
public:
    void cleanUp() override {}
};

class DevMainTest : public ShellTest::ShellFixture {
protected:
    DevMainTest() {
        // Written before any root exists. Debug and Production are both set because they differ
        // from what a root falls back to when the keys are absent, so a test can tell a read value
        // from a default.
        writeSettings(std::string(R"({"debug": true, "serviceMode": "Production", "web": {"authorization": ")") +
                      kToken + R"(", "serviceHosts": ["api.example.com"]}})");
        ShellTest::recordSeams(shellGame(), calls);
        // The recorder leaves this seam alone because it must return a future. The lambda reads
        // sync at the time of the call, so a test can put in a new promise between two returns.
        shellGame().synchronizeServerTime = [this] {
            calls.emplace_back("synchronizeServerTime");
            return sync.future();
        };
    }

    // The root on its scene object, awake; started with the next frame.
    DevMain& makeRoot() {
        rootObject = Platform::SceneObject::create("DevMain");
        rootObject->addComponent<DevMain>();
        return *DevMain::instance();
    }
    // The root, started and in state.
    DevMain& rootIn(TzState state) {
        DevMain& root = makeRoot();
        // Start enters Bootstrapping, so this frame has to come before goTo; the other way round,
        // start would replace the requested state.
        frame();
        goTo(state);
        // Entering a state records bars, camera and panel calls. Dropping them lets tests compare
        // against an exact or empty list.
        calls.clear();
        return root;
    }
    // Plays a whole trip out of the app and back. The clear sits between the loss and the return,
    // so calls such as saveLocal made on the way out are gone and the list holds what the return
    // did.
    void loseFocusFor(double seconds) {
        engine.setFocused(false);
        advanceClock(seconds);
        calls.clear();
        engine.setFocused(true);
    }

    std::shared_ptr<Platform::SceneObject> rootObject;
    // Settles once. A test that needs a second synchronisation assigns a fresh promise first.
    LumEngine::concurrent::Promise<bool> sync;
};

TEST_F(DevMainTest, CreationAppliesTheStartUpSettings) {
    // Both preferences are stored before makeRoot because creation reads them. The language number
    // 14 has to come out as French, and the power save option 3 as minutes.
    engine.device().preferences().setInt("language", 14);
    engine.device().preferences().setInt("Option_PowerSave", 3);
    DevMain& root = makeRoot();
    EXPECT_EQ(DevMain::instance(), &root);
    EXPECT_EQ(engine.targetFrameRate(), 120);
    EXPECT_EQ(engine.device().screen().sleepTimeout(), Platform::Screen::kNeverSleep);
    EXPECT_TRUE(LumEngine::scheduler::SchedulerFactory::isReady());
    EXPECT_FALSE(root.buildBytes);
    EXPECT_TRUE(root.showTutorial);
    EXPECT_TRUE(root.loadBundle);
    EXPECT_TRUE(root.debug);
    EXPECT_EQ(root.serviceMode, ServiceMode::Production);
    EXPECT_TRUE(SpriteAtlasManager::instance().initialized());
    EXPECT_EQ(LocalizationInfoManager::systemLanguage(), CustomSystemLanguage::French);
    EXPECT_TRUE(DevStateMachine::instance().machine());
    EXPECT_EQ(LumHost::web::WebRequestClient::instance()->authorizationToken(), kToken);
    EXPECT_EQ(LumHost::web::WebRequestClient::settings().serviceHosts, (std::vector<std::string>{"api.example.com"}));
    EXPECT_EQ(LumHost::UI::GuiAudioManager::audioManager(), AudioController::instance());
    EXPECT_EQ(root.currentIdleThresholdInMinutes, 3);
    // The threshold is in minutes and the timer in seconds: 3 * 60 = 180.
    EXPECT_EQ(root.idleTimer, 180.0f);
    // Creation builds the machine but does not start it, so no state is current before the first
    // frame.
    EXPECT_EQ(current(), TzState::None);

    // The framework logs into the engine log now; debug lets every line through.
    LumEngine::LogUtil::log("framework line");
    EXPECT_THAT(log.logs(), Contains("framework line"));

    frame();  // start
    EXPECT_EQ(current(), TzState::Bootstrapping);
    EXPECT_THAT(log.logs(), Contains("Entering Bootstrapping from None"));
    // True shortens the countdown to one second, while false reloads the full threshold, 180 s
    // here.
    root.ResetIdleCounter(true);
    EXPECT_EQ(root.idleTimer, 1.0f);
    root.ResetIdleCounter(false);
    EXPECT_EQ(root.idleTimer, 180.0f);
}

TEST_F(DevMainTest, WithoutDebugOnlyErrorsReachTheLogAndTheDeviceLanguageIsTheDefault) {
    // Replaces the fixture's settings with a file that lacks debug and serviceMode. No language or
    // power save preference is stored either, so the checks below pin the fallbacks: debug off,
    // Development, the device language and 10 minutes.
    writeSettings(std::string(R"({"web": {"authorization": ")") + kToken + R"("}})");
    engine.device().setSystemLanguage(Platform::SystemLanguage::German);
    DevMain& root = makeRoot();
    EXPECT_FALSE(root.debug);
    EXPECT_EQ(root.serviceMode, ServiceMode::Development);
    EXPECT_EQ(LocalizationInfoManager::systemLanguage(), CustomSystemLanguage::German);
    EXPECT_EQ(root.currentIdleThresholdInMinutes, 10);

    // Drops what creation logged, so the empty lists below speak for these three lines alone.
    log.clear();
    Platform::Debug::log("hidden");
    Platform::Debug::logWarning("hidden too");
    Platform::Debug::logError("shown");
    EXPECT_THAT(log.logs(), IsEmpty());
    EXPECT_THAT(log.warnings(), IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre("shown"));
}

TEST_F(DevMainTest, AMissingSettingsFileStopsTheRootWithAnErrorNamingIt) {
    std::filesystem::remove(engine.device().readOnlyAssetsPath() / "settings.json");
    // Built by hand instead of through makeRoot, which dereferences the instance; that pointer is
    // null when the settings cannot be read.
    rootObject = Platform::SceneObject::create("DevMain");
    rootObject->addComponent<DevMain>();
    frame();
    EXPECT_EQ(DevMain::instance(), nullptr);
    EXPECT_EQ(current(), TzState::None);
    const auto exceptions = log.exceptions();
    // An assertion that ends the test, since the next line indexes the list. One exception despite
    // the extra frame also shows that the failure is not raised again at start.
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_THAT(exceptions[0], ::testing::HasSubstr("settings.json cannot be read"));
}

TEST_F(DevMainTest, TheAuthorizationValueIsNeverLogged) {
    DevMain& root = rootIn(TzState::Quarvel_Battle);
    // 400 s is past the 300 s limit, so the return goes through synchronisation and the log covers
    // that path as well as start-up and the idle reset.
    loseFocusFor(400);
    sync.resolve(true);
    engine.runFor(1.0f);
    root.ResetIdleCounter(false);
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;
}

TEST_F(DevMainTest, IdleCountdownEntersPowerSavingAfterTheThresholdWithoutInput) {
    DevMain& root = rootIn(TzState::Quarvel_Battle);
    // Ten seconds short of the default 10 minutes (600 s), so the state must not have changed yet.
    engine.runFor(590.0f);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    engine.input().setTouches({Platform::Touch{}});  // a touch restarts the 600 s
    frame();
    engine.input().clearTouches();
    // The timer holds the full 600 after the frame with the touch, so that frame takes nothing off
    // it.
    EXPECT_FLOAT_EQ(root.idleTimer, 600.0f);
    engine.runFor(599.0f);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    // 599 s left about one second on the timer; 1.5 s carries it past zero. Entering power saving
    // then reloads the timer to 600.
    engine.runFor(1.5f);
    EXPECT_EQ(current(), TzState::Quarvel_PowerSaving);
    EXPECT_FLOAT_EQ(root.idleTimer, 600.0f);

    // No countdown while power saving is current.
    engine.runFor(700.0f);
    EXPECT_EQ(current(), TzState::Quarvel_PowerSaving);
}

TEST_F(DevMainTest, IdleCountdownIsOffAtThresholdZeroBeforeTheMineAndDuringTheTutorial) {
    engine.device().preferences().setInt("Option_PowerSave", 0);
    rootIn(TzState::Quarvel_Battle);
    // Longer than the default 600 s, so a zero that was mistaken for "not set" would show up as
    // power saving.
    engine.runFor(1000.0f);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    // Changing the threshold does not touch a running timer; the reset on the next line loads the
    // new 60 s.
    DevMain::instance()->currentIdleThresholdInMinutes = 1;
    DevMain::instance()->ResetIdleCounter(false);

    goTo(TzState::Quarvel_IdleCashGain);  // below 13: no countdown
    engine.runFor(120.0f);
    EXPECT_EQ(current(), TzState::Quarvel_IdleCashGain);

    bool tutorial = true;
    // Captures the flag by reference, so the test can end the tutorial later without replacing the
    // seam.
    shellGame().tutorialActive = [&] { return tutorial; };
    goTo(TzState::Quarvel_WorldMap);
    engine.runFor(120.0f);
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    // The countdown keeps running during the tutorial and just the switch is held back. That is
    // why power saving follows in the first frame after the flag clears, with no new 60 s wait.
    EXPECT_LE(DevMain::instance()->idleTimer, 0.0f);
    tutorial = false;
    frame();  // the first free frame after the tutorial
    EXPECT_EQ(current(), TzState::Quarvel_PowerSaving);
}

TEST_F(DevMainTest, TheBackKeyGoesToTheMachineAndOnUpdateFiresEveryFrame) {
    rootIn(TzState::Quarvel_Battle);
    int updates = 0;
    const auto registration = DevMain::instance()->onUpdate().register_([&] { ++updates; });
    const auto popup = std::make_shared<WaitPopup>();
    popup->showPanel();
    engine.input().pressBackKey();
    frame();
    EXPECT_FALSE(popup->enabled());
    // With the popup gone, the next key press reaches the state, whose back action leads to the
    // mine.
    goTo(TzState::Quarvel_PowerSaving);
    engine.input().pressBackKey();
    frame();
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    engine.runFrames(3);
    // Two frames with a key press plus three plain ones. The frame inside rootIn ran before the
    // registration and does not count.
    EXPECT_EQ(updates, 5);
}

TEST_F(DevMainTest, FocusLossStampsTheTimeAndInTheMineClosesTheIdleAccountAndSaves) {
    DevMain& root = rootIn(TzState::Quarvel_BattleInitialization);
    engine.setFocused(false);
    // An exact comparison, which relies on the clock not moving between the stamp and this read.
    EXPECT_EQ(root.lastOutFocusTime, SynchronizedTime::now());
    EXPECT_THAT(calls, IsEmpty());  // below 12: only the stamp
    EXPECT_THAT(log.logs(), Contains("Focus bool: False"));
    EXPECT_THAT(log.logs(), Contains("Current state: Quarvel_BattleInitialization, value: 10, compare value: 11"));

    engine.setFocused(true);
    goTo(TzState::Quarvel_PowerSaving);
    calls.clear();
    engine.setFocused(false);
    EXPECT_THAT(calls, ElementsAre("setWorldLastCollected 1", "saveLocal"));

    goTo(TzState::Quarvel_Invasion);
    engine.setFocused(true);
    // The return to the invasion has just opened the wait popup and asked for the server time.
    // Those entries go, leaving what the next focus loss does: the damage is cancelled before the
    // stamp and the save.
    calls.clear();
    engine.setFocused(false);
    EXPECT_THAT(calls, ElementsAre("cancelInvasionDamage", "setWorldLastCollected 1", "saveLocal"));
}

TEST_F(DevMainTest, AReturnAfterFiveMinutesSynchronisesAndPaysIdleCash) {
    rootIn(TzState::Quarvel_Battle);
    // 299 s, one second under the limit; the 300 s further down is the first length that
    // synchronises.
    loseFocusFor(4 * 60 + 59);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(current(), TzState::Quarvel_Battle);

    loseFocusFor(5 * 60);
    EXPECT_THAT(calls, ElementsAre("waitPopup LoadingLabel_Connecting", "synchronizeServerTime"));
    EXPECT_EQ(current(), TzState::Quarvel_Battle);  // waits for the clock
    // The time away is measured again once the clock has answered: 300 s plus these 2 s gives
    // checkNewSession 302, while the logged duration stays at the 00:05:00 measured on return.
    advanceClock(2);
    sync.reject("offline");  // a failed synchronisation still pays
    EXPECT_THAT(calls, ElementsAre("waitPopup LoadingLabel_Connecting", "synchronizeServerTime", "hideWaitPopup",
                                   "checkNewSession 302", "bars False", "camera False"));
    EXPECT_EQ(current(), TzState::Quarvel_IdleCashGain);
    EXPECT_THAT(log.logs(), Contains(::testing::HasSubstr("duration: 00:05:00")));
}

TEST_F(DevMainTest, AReturnToTheInvasionAlwaysSynchronises) {
    rootIn(TzState::Quarvel_Invasion);
    // Far below the 300 s that the mine needs, yet the invasion still synchronises. After success
    // the damage restarts, and 10 s is too short to pay idle cash, so the state stays.
    loseFocusFor(10);
    EXPECT_THAT(calls, ElementsAre("waitPopup LoadingLabel_Connecting", "synchronizeServerTime"));
    sync.resolve(true);
    EXPECT_THAT(calls, ElementsAre("waitPopup LoadingLabel_Connecting", "synchronizeServerTime", "hideWaitPopup",
                                   "restartInvasionDamage", "checkNewSession 10"));
    EXPECT_EQ(current(), TzState::Quarvel_Invasion);

    sync = {};
    loseFocusFor(600);
    sync.reject("offline");  // a failure leaves through the screen's back action, no pay
    // Compares the first three calls, because entering the mine adds its own bars and camera
    // entries after them.
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 3),
                ElementsAre("waitPopup LoadingLabel_Connecting", "synchronizeServerTime", "hideWaitPopup"));
    EXPECT_THAT(calls, ::testing::Not(::testing::Contains(::testing::StartsWith("checkNewSession"))));
    EXPECT_EQ(current(), TzState::Quarvel_Battle);  // the stand-in screen's back leads to the mine

    sync = {};
    // The failed return left the root in the mine, so this one follows the mine's rule: 600 s is
    // over the limit and a resolved clock leads to idle cash.
    loseFocusFor(600);
    sync.resolve(true);
    EXPECT_EQ(current(), TzState::Quarvel_IdleCashGain);
}

TEST_F(DevMainTest, AReturnIsIgnoredDuringStartUpTheTutorialOrAPurchase) {
    bool tutorial = false;
    bool purchase = false;
    shellGame().tutorialActive = [&] { return tutorial; };
    shellGame().purchaseInProgress = [&] { return purchase; };
    // Each row has one reason to ignore the return: an early state, the tutorial or a purchase.
    // The purchase row uses the invasion, which would otherwise synchronise after any absence.
    const struct {
        TzState state;
        bool tutorial;
        bool purchase;
    } cases[] = {{TzState::Quarvel_BattleInitialization, false, false},
                 {TzState::TutorialCheck, false, false},
                 {TzState::Quarvel_Battle, true, false},
                 {TzState::Quarvel_Invasion, false, true}};
    rootIn(TzState::Quarvel_Battle);
    for (const auto& c : cases) {
        goTo(c.state);
        tutorial = c.tutorial;
        purchase = c.purchase;
        // An hour is well past the limit, so a short absence cannot be what keeps the list empty.
        loseFocusFor(3600);
        EXPECT_THAT(calls, IsEmpty()) << LumEngine::toText(c.state);
        EXPECT_EQ(current(), c.state);
    }
}

TEST_F(DevMainTest, PauseReachesAdsAndAutoSaveAlwaysAndNotificationsFromTutorialCheckOn) {
    const auto& ads = Platform::Sdk::AdMediationSdk::instance();
    // Filters the ad calls down to pause and resume, so other calls to the SDK do not disturb the
    // comparison.
    const auto pauses = [&ads] {
        std::vector<std::string> seen;
        for (const std::string& call : ads.calls())
            if (call == "pause" || call == "resume") seen.push_back(call);
        return seen;
    };
    rootIn(TzState::InfoLoad);
    engine.setPaused(true);
    engine.setPaused(false);
    EXPECT_THAT(calls, ElementsAre("pauseAutoSave True", "pauseAutoSave False"));
    EXPECT_THAT(pauses(), ElementsAre("pause", "resume"));

    goTo(TzState::TutorialCheck);
    // Clears the seam calls from entering the state. The ad list is not cleared, so the last check
    // expects both rounds, four entries.
    calls.clear();
    engine.setPaused(true);
    engine.setPaused(false);
    EXPECT_THAT(calls, ElementsAre("pauseAutoSave True", "scheduleOfflineNotification", "pauseAutoSave False",
                                   "cancelAllNotifications"));
    EXPECT_THAT(pauses(), ElementsAre("pause", "resume", "pause", "resume"));
}

TEST_F(DevMainTest, QuitStopsTheSaveThreadAndTheRootReleasesTheAtlasHooks) {
    rootIn(TzState::Quarvel_Battle);
    // Makes the false after quit meaningful: the hooks were in place and were released.
    EXPECT_TRUE(SpriteAtlasManager::instance().initialized());
    engine.quit();
    EXPECT_THAT(calls, Contains("terminateAutoSave"));
    EXPECT_FALSE(SpriteAtlasManager::instance().initialized());
    // The instance is gone although the fixture still holds the scene object, so quitting itself
    // must clear it.
    EXPECT_EQ(DevMain::instance(), nullptr);
}

}  // namespace
