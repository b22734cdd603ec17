/*
 * Checks the combat screen of a started mission, from its start animation to each way of leaving
 * it. The fixture enters the combat through the real state flow, and the tests then act as the
 * player and the animator would, by clicking panel keys and calling the animation's end callback.
 * The combat publishes its result, the panel shows victory or defeat, and closing that leads to
 * the world map. Tickets are compared on the way, since one was already spent on entering.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "tests/game/modes/bounty/BountyFlowFixture.h"
#include "tests/support/PanelKeys.h"

namespace BountyTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;

class BountyMissionCombatScreenTest : public BountyFlowFixture {
protected:
    // Every test therefore begins with the start animation showing and the lane set up but not yet
    // spawning.
    BountyMissionCombatScreenTest() { enterCombat(); }

    // The start animation's end, as its animator reports it.
    static void startAnimationEnds() {
        // The callback is fetched from the panel under the key an animator would use and called
        // directly, so no animation has to play to its end.
        LumHost::UI::unboxCallback(panel().get(std::string("ani_startCombat.") +
                                               LumHost::UI::BinderProperty::animationEndCallbackProperty))(
            LumEngine::Dynamic(), {});
    }
    static bool shown(const std::string& key) { return panel().get(key + ".enable").as<bool>(); }
};

TEST_F(BountyMissionCombatScreenTest, TheStartAnimationPlaysOverTheSetUpLaneAndItsEndStartsTheFight) {
    EXPECT_TRUE(panel().enabled());
    EXPECT_TRUE(shown("ani_startCombat"));
    EXPECT_EQ(panel().get("ani_startCombat.animatorState").as<std::string>(), "ani_bounty_start");
    EXPECT_FALSE(shown("ani_victory"));
    EXPECT_FALSE(shown("ani_defeat"));
    EXPECT_TRUE(combat()->sceneObject()->activeSelf());
    // The lane is visible behind the animation, but no monster may come before it ends.
    EXPECT_FALSE(combat()->spawnMonsterMode());

    startAnimationEnds();
    EXPECT_FALSE(shown("ani_startCombat"));
    EXPECT_TRUE(combat()->spawnMonsterMode());
    EXPECT_FALSE(combat()->paused());

    // The combat publishes its outcome; the screen shows it.
    combat()->resultSeq()->setContent(BountyCombatResult::victory);
    EXPECT_TRUE(shown("ani_victory"));
    EXPECT_FALSE(shown("ani_defeat"));
}

TEST_F(BountyMissionCombatScreenTest, TheQuitQuestionHoldsTheLaneCancelResumesAndConfirmLeavesWithTheTicketSpent) {
    startAnimationEnds();
    // Taken after the mission's ticket was spent, so an equal count at the end means that leaving
    // neither refunds it nor takes another.
    const std::int32_t held = tickets();

    click(panel(), "cancel");
    EXPECT_TRUE(combat()->paused());
    ASSERT_TRUE(question().pending());
    EXPECT_EQ(question().avatar()->currentState(), ConfirmationAvatar::Collect);
    EXPECT_FALSE(question().watchButton()->enabled());
    click(question(), "cancelButton");
    run(0.1);
    EXPECT_EQ(current(), TzState::Quarvel_BountyCombat);
    // Cancelling lifts the pause and leaves the spawn mode on, so the fight goes on where it was
    // held.
    EXPECT_FALSE(combat()->paused());
    EXPECT_TRUE(combat()->spawnMonsterMode());

    click(panel(), "cancel");
    click(question(), "confirmButton");
    run(0.1);
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    // Leaving also lifts the pause that the question had set, or the next mission would begin
    // frozen.
    EXPECT_FALSE(combat()->paused());
    // Left: the combat is cleaned up and its object off.
    EXPECT_FALSE(combat()->spawnMonsterMode());
    EXPECT_FALSE(combat()->sceneObject()->activeSelf());
    EXPECT_EQ(tickets(), held);
}

TEST_F(BountyMissionCombatScreenTest, TheBackKeyLeavesAtOnceWithoutTheQuestion) {
    const auto camera = BountyCameraController::instance();
    ASSERT_TRUE(camera);
    // Switched on by hand, so that finding it off later shows that leaving the state did it.
    camera->SetCameraControl(true);
    DevStateMachine::instance().backButton();
    run(0.1);
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    EXPECT_FALSE(question().pending());
    EXPECT_FALSE(camera->cameraControl());
    EXPECT_FALSE(panel().enabled());
}

TEST_F(BountyMissionCombatScreenTest, ALossShowsTheDefeatWhoseCloseLeavesWithNothingGranted) {
    startAnimationEnds();
    const std::int32_t held = tickets();
    // The loss is reported to the state directly, so the test need not wait for a monster to cross
    // the line.
    BountyMissionCombatState::instance()->BountyMissionLose();
    EXPECT_TRUE(combat()->gameOver());
    EXPECT_TRUE(shown("ani_defeat"));
    EXPECT_FALSE(shown("ani_victory"));
    click(panel(), "ani_defeat.closeButton");
    run(0.1);
    EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    EXPECT_EQ(ConfirmReceiveInventoryPopupUIPanel::instance()->queued(), 0u);
    EXPECT_EQ(tickets(), held);
}

TEST_F(BountyMissionCombatScreenTest, TheVictoryCloseShowsTheReceivedItemsFirstWhenThereAreAny) {
    for (const bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "an item queued" : "nothing queued");
        // The first pass ends on the world map, so the second starts a new mission; the content
        // provided on entering is still in place, and another of the five tickets pays for it.
        if (current() != TzState::Quarvel_BountyCombat) {
            start(mission());
            run(0.5);
            ASSERT_EQ(current(), TzState::Quarvel_BountyCombat);
        }
        startAnimationEnds();
        auto& received = *ConfirmReceiveInventoryPopupUIPanel::instance();
        if (queued) received.EnqueueCash(10);
        combat()->resultSeq()->setContent(BountyCombatResult::victory);

        click(panel(), "ani_victory.closeButton");
        run(0.1);
        EXPECT_FALSE(shown("ani_victory"));
        if (queued) {
            // With an item queued, closing the victory opens the received popup and the state
            // stays in combat; the way to the world map is open once that popup is confirmed.
            EXPECT_EQ(current(), TzState::Quarvel_BountyCombat);
            ASSERT_TRUE(received.enabled());
            click(received, "confirmButton");
            run(0.1);
        }
        EXPECT_FALSE(received.enabled());
        EXPECT_EQ(current(), TzState::Quarvel_WorldMap);
    }
}

}  // namespace
}  // namespace BountyTest
