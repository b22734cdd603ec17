/*
 * Runs the tutorial through pointer taps, screen changes, panel callbacks and bus events, then
 * reads the outcome from the running step's id, the panel's data, the recorded progress, analytics
 * and the log. start() enters a given step directly, while startTutorialController() picks one
 * from the recorded progress. The steps are the fixture's TestStep classes, beside the game's own
 * start-up, interval and clean-up states, so id 5 leads straight to 13. controller() makes the
 * panel's object on first use, so checks on the time before it have to come before controller() or
 * start().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/screens/bars/LeftBarUIPanel.h"
#include "game/services/tutorial/TutorialStart.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/KeyCode.h"
#include "tests/game/services/tutorial/TutorialFixture.h"

namespace {

using namespace TutorialTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TutorialControllerTest : public TutorialFixture {
protected:
    // One frame in which the primary pointer goes down (a mouse press, or a
    // touch that begins), then the pointer is let go.
    void tap(bool byTouch = false) {
        auto& input = engine.input();
        if (byTouch) {
            // The touch is cleared after one frame. Left in place, it would still be in its Began
            // phase in the second frame, and a single tap could count twice.
            input.setTouches({Platform::Touch{0, 10.0f, 10.0f, Platform::TouchPhase::Began}});
            frame();
            input.clearTouches();
        } else {
            input.tapKey(Platform::KeyCode::Mouse0);
            frame();
        }
        frame();
    }
};

TEST_F(TutorialControllerTest, NoStepRunsBeforeTheStartWhileTheTutorialLoads) {
    // Checked before controller() is called, because that call makes the object and with it the
    // instance.
    EXPECT_EQ(TutorialController::instance(), nullptr);
    EXPECT_FALSE(TutorialController::isActive());
    EXPECT_EQ(stepId(), -1);
    const auto loaded = controller();  // the panel's object is made when the panel loads
    EXPECT_EQ(TutorialController::instance(), loaded);
    frame();
    EXPECT_FALSE(TutorialController::isActive());
    EXPECT_EQ(stepId(), -1);
}

TEST_F(TutorialControllerTest, ANewPlayerGoesThroughTheIntroByShipAnimationsAndDialogTaps) {
    // Begin on a screen that step 1 does not use, so that finding Quarvel_Battle below shows that
    // the entry opened it.
    goTo(TzState::Quarvel_Gacha);
    start(1);
    EXPECT_TRUE(controller()->needCheckClick());
    EXPECT_EQ(stepId(), 1);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);  // the step's screen
    EXPECT_EQ(overlay(), "TutorialA1_IntroMovie");
    // The state left is logged with id 0, although currentStateId() reads -1 as long as no
    // tutorial is active.
    EXPECT_THAT(log.logs(), Contains("prevState: StateID: 0, tutorialUIState: TutorialA1_IntroMovie"));

    tap();  // the ship is still coming: a tap does nothing
    EXPECT_EQ(stepId(), 1);
    // Stands in for the end of the ship's animation. Step 1 waits for onTutorshipArrived, so the
    // step moves on only if the panel raises that event here.
    TutorialUIPanel::instance()->ShipComingEnd();
    EXPECT_EQ(stepId(), 2);
    // Step 2 waits for onDialogOneClicked and step 3 for onDialogTwoClicked, so the same tap has
    // to become a different event depending on the running step.
    tap();
    EXPECT_EQ(stepId(), 3);
    tap(true);  // a touch counts as well
    EXPECT_EQ(stepId(), 4);
    EXPECT_FALSE(controller()->needCheckClick());
    tap();  // the ship leaves: no more tap watching
    EXPECT_EQ(stepId(), 4);
    EXPECT_EQ(progress(), "None");  // the intro's first steps record nothing

    TutorialUIPanel::instance()->ShipLeavingEnd();
    EXPECT_EQ(stepId(), 5);
    EXPECT_EQ(progress(), "TutorialA4_OutroMovie");
    // Reported under the number of the step that ended, 4, not of the one entered, 5. The exact
    // match also shows that steps 1 to 3 sent nothing.
    EXPECT_THAT(reportedSteps(), ElementsAre(4));
    EXPECT_TRUE(TutorialUIPanel::instance()->get("disableUISkel").as<bool>());
    EXPECT_EQ(overlay(), "Tutorial1_UnlockFirstFloor");
}

TEST_F(TutorialControllerTest, AResumeEntersItsStepDirectlyAndWatchesTapsOnlyBeforeTheOutro) {
    // Steps 1 and 3 lie before the outro and 4 is the outro itself, so the limit for tap watching
    // runs between 3 and 4. Step 13 adds a case with a different screen.
    const struct {
        std::int32_t step;
        bool watchesTaps;
        TzState screen;
    } cases[] = {{1, true, TzState::Quarvel_Battle},
                 {3, true, TzState::Quarvel_Battle},
                 {4, false, TzState::Quarvel_Battle},
                 {13, false, TzState::Quarvel_TowerInventory}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Without a new object, controller() would hand back the one from the previous case with
        // its step still running.
        dropPanel();
        goTo(TzState::Quarvel_Gacha);
        start(c.step);
        EXPECT_EQ(stepId(), c.step);
        EXPECT_EQ(controller()->needCheckClick(), c.watchesTaps);
        EXPECT_EQ(current(), c.screen);
        EXPECT_EQ(progress(), "None");  // resuming records nothing
    }
}

TEST_F(TutorialControllerTest, AGoalRecordsItsStepAndTheLeftStepHearsNoMoreEventsOrScreenChanges) {
    start(13);
    // step<13>() reads the panel's object, which start() has just made, so the order matters. The
    // pointer is kept to read the step's counter after the step is left.
    const auto attach = step<13>();
    goTo(TzState::Quarvel_Gacha);
    // The count holds the change just made and nothing from the step's own entry.
    EXPECT_EQ(attach->flowChanges, 1);
    fire(QelTutorialEventID::onFloorUnlocked);  // another step's event
    EXPECT_EQ(stepId(), 13);

    fire(QelTutorialEventID::onTowerSelectedToEquip);
    EXPECT_EQ(progress(), "Tutorial6_AttachTower");
    EXPECT_THAT(reportedSteps(), ElementsAre(13));
    // Id 14 is the game's interval state. It stays there because the soft balance is below kCost.
    EXPECT_EQ(stepId(), 14);
    EXPECT_EQ(QelEventManager::instance().listenerCount(QelTutorialEventID::onTowerSelectedToEquip), 0u);
    goTo(TzState::Quarvel_Gacha);
    EXPECT_EQ(attach->flowChanges, 1);
}

TEST_F(TutorialControllerTest, ACleanUpForcedFromOutsideCompletesTheTutorialWhateverStepRuns) {
    start(5);
    // Away from the mine, so that the check on Quarvel_Battle below shows that the clean-up opens
    // it.
    goTo(TzState::Quarvel_Gacha);
    controller()->forceCleanUp();
    EXPECT_EQ(stepId(), 17);
    EXPECT_EQ(progress(), "TotalTutorialNum");
    // Only the clean-up reports. Step 5 is left without reaching its goal, so the number 5 is not
    // sent.
    EXPECT_THAT(reportedSteps(), ElementsAre(17));
    EXPECT_EQ(overlay(), "TutorialEnd");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    // Step 5 did not get its event, so it is its _onExit that has to take it off the bus.
    EXPECT_EQ(QelEventManager::instance().listenerCount(QelTutorialEventID::onFloorUnlocked), 0u);
}

TEST_F(TutorialControllerTest, TheEndButtonEndsTheTutorialAndARestartRunsNoneAgain) {
    start(5);
    controller()->forceCleanUp();
    const auto& panel = TutorialUIPanel::instance();
    panel->showPanel();
    goTo(TzState::Quarvel_Gacha);
    // Drops what the forced clean-up wrote, so that the "saveLocal" found below comes from the
    // button.
    calls.clear();
    const auto& achievements = LeftBarUIPanel::instance()->achievementBtn;
    achievements->setEnabled(false);  // as the tutorial's steps leave it

    click(*panel->end());
    EXPECT_FALSE(TutorialController::isActive());
    EXPECT_EQ(stepId(), -1);
    EXPECT_FALSE(panel->enabled());
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_TRUE(achievements->enabled());  // the left bar's buttons are back
    EXPECT_THAT(calls, Contains("saveLocal"));
    const auto cleanUp = controller()->stateMachine().tryGetStateAs<TutorialCleanUpState>(TutorialStateID::CleanUp);
    ASSERT_TRUE(cleanUp.first);
    // The clean-up state has to be left properly; an inactive controller alone would not show
    // that.
    EXPECT_FALSE(cleanUp.second->inState());

    // The start-up check after a restart: everything is done.
    goTo(TzState::Quarvel_BattleInitialization);
    // The recorded progress is TotalTutorialNum by now, so the check finds no step to start and
    // opens the mine.
    startTutorialController();
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_FALSE(TutorialController::isActive());
    EXPECT_FALSE(panel->enabled());
}

TEST_F(TutorialControllerTest, TheStartUpCheckStartsTheStepAfterTheLastRecordedOne) {
    // A record names the last step completed, and the check starts the one after it:
    // TutorialA4_OutroMovie belongs to step 4 and gives 5, Tutorial6_AttachTower belongs to 13 and
    // gives 14.
    const struct {
        const char* recorded;
        std::int32_t expected;  // -1: no tutorial, the mine opens
    } cases[] = {{"None", 1}, {"TutorialA4_OutroMovie", 5}, {"Tutorial6_AttachTower", 14}, {"TotalTutorialNum", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded);
        dropPanel();
        // Hidden first, so that enabled() afterwards tells whether the check itself showed the
        // panel.
        TutorialUIPanel::instance()->hidePanel();
        profile().UpdateTutorialProgress(c.recorded);
        goTo(TzState::Quarvel_BattleInitialization);
        // Called only to make the panel's object. With no controller the check would open the mine
        // whatever the record says, as the next test shows.
        static_cast<void>(controller());
        startTutorialController();
        EXPECT_EQ(stepId(), c.expected);
        EXPECT_EQ(TutorialUIPanel::instance()->enabled(), c.expected >= 0);
        if (c.expected < 0) {
            EXPECT_EQ(current(), TzState::Quarvel_Battle);
        }
    }
}

TEST_F(TutorialControllerTest, WithoutItsPanelTheStartUpCheckOpensTheMine) {
    // controller() is deliberately not called in this test, so TutorialController::instance() is
    // null when the check runs.
    goTo(TzState::Quarvel_BattleInitialization);
    startTutorialController();
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    EXPECT_EQ(stepId(), -1);
}

TEST_F(TutorialControllerTest, ThePanelShowsTheTutorTheDialogLinesAndTheShipAnimations) {
    const auto& panel = TutorialUIPanel::instance();
    EXPECT_FALSE(panel->tutorGirl()->enabled());
    EXPECT_FALSE(panel->tutorialDialog()->enabled());
    panel->ShowFirstDialog();
    EXPECT_TRUE(panel->tutorGirl()->enabled());
    EXPECT_EQ(panel->get("dialogBox.state").toString(), "firstLine");
    panel->ShowSecondDialog();
    EXPECT_EQ(panel->get("dialogBox.state").toString(), "secondLine");
    panel->HideTutorAndDialog();
    EXPECT_FALSE(panel->get("dialogBox.enable").as<bool>());

    int arrived = 0;
    struct Counter final : QelEventListener {
        explicit Counter(int& n) : n(n) {}
        void onEventTriggered(const std::string&, const QelEventParamPtr&) override { ++n; }
        int& n;
    };
    const auto counter = std::make_shared<Counter>(arrived);
    QelEventManager::instance().registerEvent(QelTutorialEventID::onTutorshipArrived, counter);
    panel->SetTutorShipIncomingState();
    EXPECT_EQ(panel->get("Tutorship.animatorState").toString(), "tutorshipComing");
    // Runs the callback the panel has stored in its data, as the end of the animation would.
    LumHost::UI::unboxCallback(panel->get("Tutorship.animationEndCallback"))(LumEngine::Dynamic(), {});
    EXPECT_EQ(arrived, 1);
    panel->SetTutorShipLeavingState();
    EXPECT_EQ(panel->get("Tutorship.animatorState").toString(), "tutorshipLeaving");
    LumHost::UI::unboxCallback(panel->get("Tutorship.animationEndCallback"))(LumEngine::Dynamic(), {});
    // Still 1: the leaving animation has a callback of its own, and its end must not count as a
    // second arrival.
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(panel->get("disableUISkel").as<bool>());
}

}  // namespace
