/*
 * Runs the game's own tutorial steps, where the controller's tests use simple ones, and checks
 * what each shows, waits for, records and leaves behind on the event bus. A table takes the steps
 * led on by a bus event one by one, and the other tests look at effects that a table row cannot
 * hold: the hidden mine, the free ticket, an event two neighbours share and the wait for a screen.
 * Events are fired by hand, so no frames, animations or taps are needed. makePanel() has to
 * replace the object before a test can start on a fresh machine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/tutorial/TutorialGachaSteps.h"
#include "game/services/tutorial/TutorialIntroSteps.h"
#include "game/services/tutorial/TutorialTowerSteps.h"
#include "game/shell/numbers/CurrencyType.h"
#include "tests/game/services/tutorial/TutorialFixture.h"

namespace {

using namespace TutorialTest;
using ::testing::IsSubsetOf;

// The tutorial panel's object with the game's own eighteen steps, in the
// order the panel's template has them.
class TutorialStepsTest : public TutorialFixture {
protected:
    // The object has to exist before the first start(): controller() makes one only if there is
    // none, and that one would carry the fixture's test steps.
    TutorialStepsTest() { makePanel(); }

    void makePanel() {
        // Destroys the previous object first, so that its running step leaves the bus and does not
        // add to the listener counts of the next case. Call makePanel() instead of dropPanel()
        // when the test goes on to start another step.
        dropPanel();
        panelObject = Platform::SceneObject::create("TutorialUI");
        // Counted from 0, the positions match the ids used in the tests: the outro is 4, the
        // interval state 14 and the clean-up 17.
        panelObject->addComponent<TutorialStartUpState>();
        panelObject->addComponent<TutorialA1IntroMovie>();
        panelObject->addComponent<TutorialA2StartingLineOne>();
        panelObject->addComponent<TutorialA3StartingLineTwo>();
        panelObject->addComponent<TutorialA4OutroMovie>();
        panelObject->addComponent<Tutorial1UnlockFirstFloor>();
        panelObject->addComponent<Tutorial2GachaIcon>();
        panelObject->addComponent<Tutorial3RollFreeGacha>();
        panelObject->addComponent<Tutorial3bPostRollGacha>();
        panelObject->addComponent<Tutorial4GoBackToMainScreen>();
        panelObject->addComponent<Tutorial5ClickTower>();
        panelObject->addComponent<Tutorial5AClickPortrait>();
        panelObject->addComponent<Tutorial5BBackToTowerSelection>();
        panelObject->addComponent<Tutorial6AttachTower>();
        panelObject->addComponent<TutorialUpgradeIntervalState>();
        panelObject->addComponent<Tutorial7AGoToUpgradePanel>();
        panelObject->addComponent<Tutorial7BUpgradeTower>();
        panelObject->addComponent<TutorialCleanUpState>();
        panelObject->addComponent<TutorialStateMachine>();
        panelObject->addComponent<TutorialController>();
    }
    static std::size_t listeners(const char* event) { return QelEventManager::instance().listenerCount(event); }
};

TEST_F(TutorialStepsTest, EachStepShowsItsScreenAndOverlayAndItsEventLeadsOn) {
    // Steps 14 and 15 have no row because no bus event leads them on: 14 follows the soft balance
    // and 15 the screen changes.
    const struct {
        std::int32_t id;
        TzState screen;
        const char* overlay;
        const char* event;
        std::int32_t next;
        const char* recorded;  // the progress after the goal, from "None"
    } cases[] = {
        {1, TzState::Quarvel_Battle, "TutorialA1_IntroMovie", QelTutorialEventID::onTutorshipArrived, 2, "None"},
        {2, TzState::Quarvel_Battle, "TutorialA1_IntroMovie", QelTutorialEventID::onDialogOneClicked, 3, "None"},
        {3, TzState::Quarvel_Battle, "TutorialA1_IntroMovie", QelTutorialEventID::onDialogTwoClicked, 4, "None"},
        {4, TzState::Quarvel_Battle, "TutorialA1_IntroMovie", QelTutorialEventID::onTutorshipLeft, 5,
         "TutorialA4_OutroMovie"},
        {5, TzState::Quarvel_Battle, "Tutorial1_UnlockFirstFloor", QelTutorialEventID::onFloorUnlocked, 6,
         "Tutorial1_UnlockFirstFloor"},
        {6, TzState::Quarvel_Battle, "Tutorial2_GachaIcon", QelTutorialEventID::onGachaSelected, 7,
         "Tutorial2_GachaIcon"},
        // The draw records the step after it.
        {7, TzState::Quarvel_Gacha, "Tutorial3_RollFreeGacha", QelTutorialEventID::onRollGachaTicketSelected, 8,
         "Tutorial3b_PostRollGachaState"},
        {8, TzState::Quarvel_Gacha, "None", QelTutorialEventID::onGachaResultSelected, 9,
         "Tutorial3b_PostRollGachaState"},
        {9, TzState::Quarvel_Gacha, "Tutorial4_GoBackToMainScreen", QelTutorialEventID::onGachaToBattleMapResumed,
         10, "Tutorial4_GoBackToMainScreen"},
        {10, TzState::Quarvel_Battle, "Tutorial5_ClickTower", QelTutorialEventID::onTowerSelected, 11, "None"},
        {11, TzState::Quarvel_Battle, "Tutorial5A_ClickPortrait", QelTutorialEventID::onPortraitSelected, 12, "None"},
        {12, TzState::Quarvel_TowerInventory, "Tutorial5B_BackToTowerSelection",
         QelTutorialEventID::onPortraitExit, 13, "None"},
        {13, TzState::Quarvel_TowerInventory, "Tutorial6_AttachTower", QelTutorialEventID::onTowerSelectedToEquip,
         14, "Tutorial6_AttachTower"},
        // The end step records the whole tutorial on entry.
        {16, TzState::Quarvel_TowerUpgrade, "Tutorial7B_UpgradeTower", QelTutorialEventID::OnTowerUpgradeClicked, 17,
         "TotalTutorialNum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        makePanel();
        // Needed for the row of step 13: with enough money, step 14 would lead on as soon as it is
        // entered and the expected 14 would not be seen.
        setSoft(0);
        // Starting from None, the expected record is what this one step causes. Step 8 thus writes
        // its own name even though the draw in step 7 has normally written it already, and steps
        // 10 to 12 write nothing.
        profile().UpdateTutorialProgress("None");
        // The world map is the screen of none of the rows, so a match below means that the step
        // opened its screen itself.
        goTo(TzState::Quarvel_WorldMap);
        start(c.id);
        EXPECT_EQ(stepId(), c.id);
        EXPECT_EQ(current(), c.screen);
        EXPECT_EQ(overlay(), c.overlay);
        // Exactly one: the previous case's step has left the bus, and this one has registered
        // once.
        EXPECT_EQ(listeners(c.event), 1U);
        fire(QelTutorialEventID::onEndTutorial);  // nobody's event
        EXPECT_EQ(stepId(), c.id);
        fire(c.event);
        EXPECT_EQ(stepId(), c.next);
        EXPECT_EQ(progress(), c.recorded);
    }
}

TEST_F(TutorialStepsTest, TheIntroHidesTheMineAndTheFirstFloorBringsItBack) {
    start(1);
    // Only the presence of these entries matters; other calls may stand between them, in whatever
    // order.
    EXPECT_THAT((std::vector<std::string>{"camera False", "bars hidden"}), IsSubsetOf(calls));
    EXPECT_FALSE(TutorialUIPanel::instance()->tutorGirl()->enabled());
    EXPECT_EQ(TutorialUIPanel::instance()->get("Tutorship.animatorState").toString(), "tutorshipComing");
    fire(QelTutorialEventID::onTutorshipArrived);
    EXPECT_TRUE(TutorialUIPanel::instance()->tutorGirl()->enabled());
    EXPECT_EQ(TutorialUIPanel::instance()->get("dialogBox.state").toString(), "firstLine");
    fire(QelTutorialEventID::onDialogOneClicked);
    EXPECT_EQ(TutorialUIPanel::instance()->get("dialogBox.state").toString(), "secondLine");
    fire(QelTutorialEventID::onDialogTwoClicked);
    EXPECT_FALSE(TutorialUIPanel::instance()->tutorialDialog()->enabled());
    EXPECT_EQ(TutorialUIPanel::instance()->get("Tutorship.animatorState").toString(), "tutorshipLeaving");
    // Forgets the calls made so far, so that the camera and the bars found below were switched
    // back by the move from step 4 to step 5.
    calls.clear();
    fire(QelTutorialEventID::onTutorshipLeft);
    EXPECT_THAT((std::vector<std::string>{"camera True", "bars shown"}), IsSubsetOf(calls));
}

TEST_F(TutorialStepsTest, TheFreeDrawGivesATicketOnlyToAPlayerWithout) {
    // A ticket is given to reach one, not added on top: 0 becomes 1, while 1 and 3 stay as they
    // are.
    const struct {
        int held;
        int after;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // The ticket depends on the entry into step 7, so each case enters it on a new machine.
        makePanel();
        profile().currencyMap->set(static_cast<std::int32_t>(CurrencyType::GachaTicket), c.held);
        start(7);
        EXPECT_EQ(profile().getCurrencyMoney(CurrencyType::GachaTicket), c.after);
    }
}

TEST_F(TutorialStepsTest, ThePortraitTapThatEndsStep11LeavesStep12ForTheNextOne) {
    start(11);
    fire(QelTutorialEventID::onPortraitSelected);  // the card's portrait
    EXPECT_EQ(stepId(), 12);
    // Step 12 listens for the same event that ended step 11, and it registers while that event is
    // still being delivered. The one listener left is step 12's, and the tap that brought it in
    // must not count for it as well.
    EXPECT_EQ(listeners(QelTutorialEventID::onPortraitSelected), 1U);
    fire(QelTutorialEventID::onPortraitExit);  // the popup's back button
    EXPECT_EQ(stepId(), 13);
    EXPECT_EQ(current(), TzState::Quarvel_TowerInventory);
    // Step 12 has two events to leave, not only the one that ended it.
    EXPECT_FALSE(QelEventManager::instance().hasEvent(QelTutorialEventID::onPortraitSelected));
}

TEST_F(TutorialStepsTest, TheUpgradeHintWaitsForTheUpgradeScreenFromWherever) {
    start(15);
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
    // Neither opening another screen nor coming back to the mine ends the wait; step 15 reacts to
    // the upgrade screen alone.
    goTo(TzState::Quarvel_TowerInventory);
    goTo(TzState::Quarvel_Battle);
    EXPECT_EQ(stepId(), 15);
    // The upgrade screen is now reached from the tower inventory instead of the mine, which must
    // make no difference.
    goTo(TzState::Quarvel_TowerInventory);
    goTo(TzState::Quarvel_TowerUpgrade);
    EXPECT_EQ(stepId(), 16);
    EXPECT_EQ(overlay(), "Tutorial7B_UpgradeTower");
    EXPECT_EQ(progress(), "None");  // nothing recorded: a restart waits for the money again
}

TEST_F(TutorialStepsTest, AStepLeftWithoutItsEventOrDestroyedLeavesTheBus) {
    start(5);
    controller()->forceCleanUp();  // the player reset
    EXPECT_EQ(stepId(), 17);
    EXPECT_FALSE(QelEventManager::instance().hasEvent(QelTutorialEventID::onFloorUnlocked));
    // A late event finds no listener, so the end step keeps running.
    fire(QelTutorialEventID::onFloorUnlocked);
    EXPECT_EQ(stepId(), 17);

    // The first machine already stands at the end step, so the second half needs a new one.
    makePanel();
    start(6);
    EXPECT_EQ(listeners(QelTutorialEventID::onGachaSelected), 1U);
    // This time the step is destroyed while it runs and does not go through a change of state, so
    // the destruction itself has to take it off the bus.
    dropPanel();
    EXPECT_FALSE(QelEventManager::instance().hasEvent(QelTutorialEventID::onGachaSelected));
    fire(QelTutorialEventID::onGachaSelected);  // reaches no destroyed step
}

}  // namespace
