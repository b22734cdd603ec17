/*
 * Plays the startup state machine through on simulated frames and checks where it stands, what it
 * showed and what it logged. The fixture first installs steps that succeed at once; a test then
 * overwrites the steps it cares about, starts the machine or jumps to one state, and lets run()
 * pass the time. Overrides must be in place before the state that calls them is entered. The
 * loading panel reports its labels through a hook, so their order can be compared afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "framework/ui/panel/UIController.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/startup/LoadErrorPopupUIPanel.h"
#include "game/shell/startup/LoadingUIPanel.h"
#include "game/shell/startup/StartupStates.h"
#include "platform/SceneObject.h"
#include "platform/ui/RichText.h"
#include "game/shell/startup/StartupSteps.h"
#include "tests/game/shell/IdleGame.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using LumEngine::concurrent::FutureWithProgress;
using LumEngine::concurrent::PromiseWithProgress;

// The promise is already rejected when its future is handed out, so a state that waits on it meets
// the failure without a delay of its own.
FutureWithProgress<bool> failedLoad() {
    const PromiseWithProgress<bool> promise;
    promise.reject("missing file");
    return promise.futureWithProgress();
}

class StartupSequenceTest : public ShellTest::ShellFixture {
protected:
    // The idle steps go in before the test body runs, so a test can replace single steps and keep
    // the rest. The hook captures the panel as a raw pointer because the panel itself stores the
    // hook; an owning pointer would keep the panel alive through its own member.
    StartupSequenceTest() {
        ShellTest::idleStartupSteps();  // the loads succeed at once, the empty mine opens
        const auto& loading = LoadingUIPanel::instance();
        loading->onEnable = [this, panel = loading.get()](bool shown) {
            // Hiding the panel records nothing. With the bar on, the label Loading_LoadUI is
            // stored as "bar:Loading_LoadUI"; with it off, the label is stored bare.
            if (shown) labels.push_back((panel->loadingBar()->enabled() ? "bar:" : "") + panel->label());
        };
    }

    static StartupSteps& steps() { return StartupSteps::instance(); }

    void start() {
        initMachine();
        DevStateMachine::instance().start();
    }
    // Whole frames are run until their sum reaches the given time, so the last one may overshoot
    // it slightly. Checks therefore keep some distance from the exact moment of a change.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += Platform::Engine::kDefaultFrameTime) frame();
    }

    // Grows in the order of the showings over the whole test; a test that loops over cases has to
    // clear it itself.
    std::vector<std::string> labels;
};

TEST_F(StartupSequenceTest, RunsTheEightStatesInOrderWithTheirDelaysToTheMine) {
    bool autoSaving = false;
    steps().startAutoSave = [&autoSaving] { autoSaving = true; };
    start();
    run(1.9);
    // The checks straddle the delays: 1.9 s is short of the 2 s wait, 2.1 s is past it, and 3.7 s
    // is past 2 + 1.5 = 3.5 s.
    EXPECT_EQ(current(), TzState::Bootstrapping);  // 2 s after the local UI
    run(0.2);
    EXPECT_EQ(current(), TzState::VersionCheck);  // tables loaded, 1.5 s to wait
    run(1.6);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);  // through the battle stub
    EXPECT_TRUE(autoSaving);
    // ElementsAre compares the whole list, so an additional showing, a missing one or a bar in the
    // wrong state fails too. The first entry is empty because the panel first comes up without
    // label or bar.
    EXPECT_THAT(labels, ElementsAre("", "Loading_InitCheck", "bar:Loading_SpriteAtlas", "bar:Loading_LoadUI",
                                    "Loading_PlayerProfile", "bar:Loading_GameScene", "bar:Loading_LoadTutorial"));
    EXPECT_THAT(log.logs(), Contains("Offline Preference"));
    EXPECT_THAT(log.logs(), Contains("DevTutorialCheckState, OnEnter--  next tutorial: 1"));
}

TEST_F(StartupSequenceTest, LeavingTheUILoadRegistersEveryTextUnderTheRootWithTheFontChanger) {
    const auto root = Platform::SceneObject::create("UIRoot");
    const auto panel = Platform::SceneObject::create("panel");
    panel->transform()->setParent(root->transform());
    const auto hidden = Platform::SceneObject::create("hidden");
    hidden->transform()->setParent(panel->transform());
    hidden->addComponent<Platform::RichText>();
    panel->addComponent<Platform::RichText>();
    // Switched off only after its text was added, so the test covers a text on an inactive object.
    hidden->setActive(false);
    start();
    // Set before the frames run, so the root is there by the time the UI load is left.
    LumHost::UI::UIController::instance().setUiRoot(root);
    run(4.0);
    ASSERT_EQ(current(), TzState::Quarvel_Battle);
    // One text sits on the panel and one on its inactive child; a search that passed over inactive
    // objects would find 1.
    EXPECT_EQ(LumHost::UI::LocalizationFontChanger::instance().textCollection().size(), 2U);
}

TEST_F(StartupSequenceTest, AFailedTableLoadLogsLoadErrorStaysAndOffersARetry) {
    steps().loadTables = failedLoad;
    start();
    run(3);
    // 3 s is well past the 2 s wait, so the machine is held here by the failure and not by a
    // delay.
    EXPECT_EQ(current(), TzState::InfoLoad);
    EXPECT_THAT(log.errors(), Contains("Load Error"));
    const auto& offer = LoadErrorPopupUIPanel::instance();
    ASSERT_TRUE(offer->enabled());

    // The working load has to be in place before the click, because the retry runs the step again.
    steps().loadTables = ShellTest::instantLoad;
    LumHost::UI::unboxCallback(offer->get("retryButton.leftClickCallback"))(LumEngine::Dynamic(), {});
    // A tenth of a second is enough: the retry does not repeat the 2 s wait, and the version
    // check's own 1.5 s keep the machine there to be seen.
    run(0.1);
    EXPECT_EQ(current(), TzState::VersionCheck);
}

TEST_F(StartupSequenceTest, TheNextTutorialDecidesWhetherTheTutorialPanelLoads) {
    struct Case {
        std::int32_t lastWatched;
        std::int32_t next;
        bool loadsPanel;
    };
    // The next tutorial is the last one watched plus one, capped at 17, and the panel loads up to
    // number 16: 15 gives 16 and loads, 16 gives 17 and does not, and 17 stays 17.
    for (const Case c : {Case{0, 1, true}, Case{15, 16, true}, Case{16, 17, false}, Case{17, 17, false}}) {
        SCOPED_TRACE(c.lastWatched);
        steps().lastWatchedTutorial = [c] { return c.lastWatched; };
        EXPECT_EQ(DevTutorialCheckState::nextTutorial(), c.next);
        // Without this, the label from an earlier case that loads the panel would still be found
        // in the later ones that must not.
        labels.clear();
        initMachine();
        goTo(TzState::TutorialCheck);
        run(0.1);
        EXPECT_EQ(current(), TzState::Quarvel_Battle);  // through the battle stub
        if (c.loadsPanel) {
            EXPECT_THAT(labels, Contains("bar:Loading_LoadTutorial"));
        } else {
            EXPECT_THAT(labels, Not(Contains("bar:Loading_LoadTutorial")));
        }
    }
}

TEST_F(StartupSequenceTest, TheBattleStubOpensAnEmptyMineWhoseBackKeyAsksToQuit) {
    // Hidden by hand first, so the check below shows that entering the battle does not bring it up
    // again.
    LoadingUIPanel::instance()->showPanel(false, "");
    initMachine();
    goTo(TzState::Quarvel_BattleInitialization);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(LoadingUIPanel::instance()->enabled());
    DevStateMachine::instance().backButton();
    EXPECT_TRUE(ConfirmExitPopupUIPanel::instance()->enabled());
}

TEST_F(StartupSequenceTest, TheReferralCountSetsTheRewardFlagAndNeitherItNorTheClockStopsTheStart) {
    struct Case {
        std::optional<std::int32_t> referrals;  // none: offline
        bool clockSynchronises;
        std::optional<bool> flag;  // none: left as it was
    };
    // False both when the notifier has no entry and when its entry is down.
    const auto flag = [] {
        NotifierFlag raised;
        return NotifyController::instance().notifierMap().tryGetValue(NotifyController::REFERRAL_REWARD, raised) &&
               raised.value;
    };
    for (const Case c : {Case{3, true, true}, Case{0, false, false}, Case{std::nullopt, false, std::nullopt}}) {
        SCOPED_TRACE(c.referrals.value_or(-1));
        // The flag starts the other way round (up unless it should go up), so a change is seen.
        NotifyController::resetForTests();
        // An empty optional also differs from true, so the offline case starts with the flag up,
        // as does the case of 0 referrals. Only the case of 3 starts with it down.
        if (c.flag != std::optional<bool>(true))
            NotifyController::instance().ActivateNotifier(NotifyController::REFERRAL_REWARD);
        steps().fetchReferralCount = [c]() -> LumEngine::concurrent::Future<std::int32_t> {
            // An absent count becomes a failed future, which is how the offline case differs from
            // a count of 0.
            if (!c.referrals) return LumEngine::concurrent::Futures::failure<std::int32_t>("Offline");
            return LumEngine::concurrent::Futures::success(*c.referrals);
        };
        shellGame().synchronizeServerTime = [c]() -> LumEngine::concurrent::Future<bool> {
            if (!c.clockSynchronises) return LumEngine::concurrent::Futures::failure<bool>("no backend");
            return LumEngine::concurrent::Futures::success(true);
        };
        initMachine();
        goTo(TzState::Initialization);
        run(0.1);
        EXPECT_EQ(current(), TzState::Quarvel_Battle);
        // For the offline case value_or gives true, the value raised above, so the check proves
        // that a failed fetch leaves the flag alone.
        EXPECT_EQ(flag(), c.flag.value_or(true));
    }
}

}  // namespace
