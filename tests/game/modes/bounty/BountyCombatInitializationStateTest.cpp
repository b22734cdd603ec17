/*
 * Checks the loading step between choosing towers and the bounty fight: what is loaded, what is
 * reused by a later start, and how a failed load is undone. Each test provides the content, starts
 * a mission, runs the engine until the loads have settled, and then looks at the state reached,
 * the popups and the ticket count. A start costs one ticket, which is kept on success and returned
 * on failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "tests/game/modes/bounty/BountyFlowFixture.h"
#include "tests/support/PanelKeys.h"

namespace BountyTest {
namespace {

using namespace Brask::Quarvel;

class BountyCombatInitializationStateTest : public BountyFlowFixture {};

TEST_F(BountyCombatInitializationStateTest, TheFirstMissionLoadsSceneAndTemplateAndASecondOfTheSameTemplateOnlyTheArt) {
    provide({});
    // Taken before the start, so this is the balance expected once the start has spent its ticket.
    const std::int32_t held = tickets() - 1;
    start(mission());
    EXPECT_TRUE(LoadingPopupUIPanel::instance()->enabled());
    run(0.5);

    ASSERT_EQ(current(), TzState::Quarvel_BountyCombat);
    // The map's three sprites, the scene and the template.
    EXPECT_EQ(loading().futures().size(), 5u);
    EXPECT_EQ(sceneLoads(), 1);
    EXPECT_TRUE(BountyMonsterControllerPool::instance().isAssetLoaded(kTemplate));
    ASSERT_TRUE(combat());
    EXPECT_EQ(combat()->currentMissionInfo(), mission());
    EXPECT_EQ(combat()->resultSeq()->content(), BountyCombatResult::none);
    // Closed on the way out: the wait and the picker, whose question is dropped.
    EXPECT_FALSE(LoadingPopupUIPanel::instance()->enabled());
    EXPECT_FALSE(SelectTowerPopupUIPanel::instance()->enabled());
    EXPECT_TRUE(pickerAnswer->isFailure());
    EXPECT_EQ(tickets(), held);

    goTo(TzState::Quarvel_WorldMap);
    run(0.1);
    start(mission());
    run(0.5);
    ASSERT_EQ(current(), TzState::Quarvel_BountyCombat);
    // Only the three map sprites are loaded again; the scene and the template's pool are still
    // there from the first start.
    EXPECT_EQ(loading().futures().size(), 3u);
    EXPECT_EQ(sceneLoads(), 1);
    // The second start costs a ticket of its own, one below the balance the first start left.
    EXPECT_EQ(tickets(), held - 1);
}

// A part of the mission that does not load.
struct Failure {
    // Becomes the end of the test's name, so it has to be unique and without spaces or
    // punctuation.
    std::string name;
    // Breaks the provided content, the mission's own data, or both.
    std::function<void(Content&, BountyMissionItemInfo&)> breakIt;
};

class BountyLoadFailureTest : public BountyFlowFixture, public ::testing::WithParamInterface<Failure> {};

TEST_P(BountyLoadFailureTest, TellsThePlayerGivesTheTicketBackAndReturnsToTheMissions) {
    Content content;
    BountyMissionItemInfo info = mission();
    // Has to run before provide and start, which take the content and the mission as they are at
    // that moment.
    GetParam().breakIt(content, info);
    provide(content);
    // Read before the ticket is spent, so an equal count afterwards means it came back.
    const std::int32_t before = tickets();
    start(info);
    run(0.5);

    EXPECT_EQ(current(), TzState::Quarvel_BountyMission);
    EXPECT_EQ(tickets(), before);
    EXPECT_FALSE(LoadingPopupUIPanel::instance()->enabled());
    EXPECT_FALSE(SelectTowerPopupUIPanel::instance()->enabled());
    // The failure message waits for an answer, but the state has already gone back and the ticket
    // is already returned.
    ASSERT_TRUE(question().pending());
    EXPECT_EQ(PanelTest::text(question(), "message"),
              LumEngine::datastructure::LocalizationKey(BountyCombatInitializationState::kLoadFailedMessage).localized());
    // Several failed loads of one start still give back one ticket.
    PanelTest::click(question(), "confirmButton");
    run(0.5);
    // Confirming the message must not return a second ticket.
    EXPECT_EQ(tickets(), before);
    EXPECT_FALSE(question().pending());
}

// The cases cover content that is not provided, a mission that names something that does not
// exist, and several failures in one start, where a refund per failed load would show up as extra
// tickets.
INSTANTIATE_TEST_SUITE_P(
    EachLoad, BountyLoadFailureTest,
    ::testing::Values(Failure{"Atlas", [](auto& content, auto&) { content.atlas = false; }},
                      Failure{"MapSprite", [](auto&, auto& info) { info.bgSprite = "2"; }},
                      Failure{"Scene", [](auto& content, auto&) { content.scene = false; }},
                      Failure{"Template", [](auto&, auto& info) { info.templateName = "bounty_monster_missing"; }},
                      Failure{"TemplateWithoutMonster", [](auto& content, auto&) { content.monsterTemplate = false; }},
                      Failure{"Everything",
                              [](auto& content, auto& info) {
                                  content = {false, false, false};
                                  info.bgSprite = "2";
                              }}),
    [](const ::testing::TestParamInfo<Failure>& param) { return param.param.name; });

TEST_F(BountyCombatInitializationStateTest, AStartAfterAFailedSceneLoadTriesTheSceneAgain) {
    // Only the scene is held back here; the sprites and the template load as usual.
    provide({.scene = false});
    start(mission());
    run(0.5);
    ASSERT_EQ(current(), TzState::Quarvel_BountyMission);
    PanelTest::click(question(), "confirmButton");

    // Makes the scene available now. The second start can succeed only if the failed load was not
    // remembered as done.
    registerBountyCombatScene();
    start(mission());
    run(0.5);
    EXPECT_EQ(current(), TzState::Quarvel_BountyCombat);
    // The template's pool, made by the first start, is kept.
    EXPECT_EQ(loading().futures().size(), 4u);
}

}  // namespace
}  // namespace BountyTest
