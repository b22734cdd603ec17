/*
 * Checks when a bounty fight is won or lost, that each result comes once, and what is paid for it.
 * A test starts a mission, waits until a monster is on the lane, deals hits itself and steps the
 * engine until the death or the arrival has played out. The result is then read from the combat's
 * resultSeq and the payment from the hard currency balance.
 */
#include <gtest/gtest.h>

#include "tests/game/modes/bounty/BountyLaneFixture.h"

namespace BountyTest {
namespace {

// Missions fought without towers: the tests deal the hits.
class BountyCombatEndTest : public BountyLaneFixture {
protected:
    // Lets the lane run until the monster dies or s seconds passed.
    void runUntilGone(const std::shared_ptr<BountyMonsterController>& monster, double seconds = 2.0) {
        // Two seconds are 120 frames. Running out of time is not reported, so callers have to
        // check the monster or the result afterwards.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (monster->inPool()) return;
            engine.step(1.0f / 60.0f);
        }
    }
};

TEST_F(BountyCombatEndTest, TheLastDeathWinsAtTheEndOfItsAnimationAndPaysOnce) {
    const mpz_class before = hard();
    start(sampleMission(1));
    ASSERT_TRUE(runUntilOnLane(1));
    // Keeps a pointer of its own, because the monster leaves the combat's list when it dies and is
    // still used after that.
    const auto monster = combat->bountyMonsterCtrlList().front();
    hit(*monster, 10);
    ASSERT_EQ(stateOf(*monster), MonsterStateID::Die->id());
    run(0.3);  // the death animation lasts 0.5 s
    EXPECT_EQ(combat->resultSeq()->content(), BountyCombatResult::none);
    EXPECT_FALSE(combat->WonTheGame());
    runUntilGone(monster);
    EXPECT_EQ(combat->resultSeq()->content(), BountyCombatResult::victory);
    EXPECT_TRUE(combat->WonTheGame());
    EXPECT_EQ(hard(), before + 20);

    // A second report of the same death changes nothing.
    combat->onMonsterDie(*monster, BigIntFloat::One());
    EXPECT_EQ(hard(), before + 20);
    EXPECT_TRUE(lumLog.contains("Monster Died is not in Monster List"));
}

TEST_F(BountyCombatEndTest, ADeathWhileAnotherAppearsIsNoWin) {
    auto mission = sampleMission(2);
    mission.respawnTime = 0.1f;
    start(mission);
    ASSERT_TRUE(runUntilOnLane(1));
    const auto first = combat->bountyMonsterCtrlList().front();
    // Waits at most 60 frames, one second, for the second monster; the respawn time of 0.1 s makes
    // it come well within that.
    for (int frame = 0; frame < 60 && combat->spawningBountyMonsterCtrlList().empty(); ++frame)
        engine.step(1.0f / 60.0f);
    ASSERT_EQ(combat->spawningBountyMonsterCtrlList().size(), 1u);
    const auto second = combat->spawningBountyMonsterCtrlList().front();
    second->debugMode = true;  // it stays appearing
    hit(*first, 10);
    runUntilGone(first);
    ASSERT_TRUE(first->inPool());
    // The count includes the dead first monster, so both of the mission's monsters have come. The
    // one still appearing is what holds back the win.
    EXPECT_EQ(combat->currentMonsterCount(), 2);
    EXPECT_FALSE(combat->WonTheGame());
    EXPECT_EQ(combat->resultSeq()->content(), BountyCombatResult::none);

    // The second monster does not leave its appearing state by itself here, so the test moves it
    // on to get it onto the lane.
    static_cast<void>(second->stateMachine().tryGoToState(MonsterStateID::MoveFront));
    run(0.02);
    ASSERT_EQ(combat->onLane(), 1);
    hit(*second, 10);
    runUntilGone(second);
    EXPECT_EQ(combat->resultSeq()->content(), BountyCombatResult::victory);
}

TEST_F(BountyCombatEndTest, AHitMonsterReachesTheLineButLosesOnlyBackInMoveFront) {
    auto mission = sampleMission(1);
    mission.movementSpeed = 40.0f;  // 10 units a second
    start(mission);
    ASSERT_TRUE(runUntilOnLane(1));
    const auto monster = combat->bountyMonsterCtrlList().front();
    auto near = monster->bountyMissionDestination;
    // At 10 units a second, 0.3 units take 0.03 s, so the line is reached within the 0.05 s run
    // while the hit reaction still plays.
    near.x += 0.3f;
    monster->transform()->setPosition(near);
    hit(*monster, 1);
    ASSERT_EQ(stateOf(*monster), MonsterStateID::Damage->id());
    run(0.05);
    EXPECT_EQ(stateOf(*monster), MonsterStateID::Damage->id());
    // Arriving alone does not end the game. The loss comes once the monster is back in MoveFront,
    // which happens during the next 0.2 s.
    EXPECT_TRUE(monster->hasArrivedDestination());
    EXPECT_FALSE(combat->gameOver());
    run(0.2);
    EXPECT_EQ(stateOf(*monster), MonsterStateID::MoveFront->id());
    EXPECT_TRUE(combat->gameOver());
    EXPECT_EQ(combat->resultSeq()->content(), BountyCombatResult::defeat);
}

TEST_F(BountyCombatEndTest, TheLossRunsOnceStopsEveryoneAndNothingIsGranted) {
    const mpz_class before = hard();
    auto mission = sampleMission(2);
    mission.movementSpeed = 40.0f;
    start(mission);
    ASSERT_TRUE(runUntilOnLane(1));
    std::int32_t defeats = 0;
    // Counts changes to defeat rather than reading the final value, which would look the same if
    // the loss ran twice.
    const auto counting = combat->resultSeq()->onUpdated().register_(
        [&defeats](std::int32_t, const BountyCombatResult& now, const BountyCombatResult&) {
            if (now == BountyCombatResult::defeat) ++defeats;
        });
    run(3.0);
    ASSERT_TRUE(combat->gameOver());
    EXPECT_EQ(defeats, 1);
    EXPECT_FALSE(combat->spawnMonsterMode());
    for (const auto& monster : combat->bountyMonsterCtrlList()) EXPECT_EQ(monster->movingSpeed(), 0.0f);
    EXPECT_EQ(combat->floorAliveMonsterExist(), nullptr);

    // The arrived monster keeps arriving; a kill after the loss is no win.
    combat->handleGameOver();
    // Handling the game over a second time must not report another defeat.
    EXPECT_EQ(defeats, 1);
    // Loops over a copy of the list, since dying monsters are taken out of the combat's own list.
    for (const auto& monster : std::vector(combat->bountyMonsterCtrlList())) hit(*monster, 10);
    // One second outlasts the 0.5 s death animation, so a late win would have shown up by now.
    run(1.0);
    EXPECT_EQ(combat->resultSeq()->content(), BountyCombatResult::defeat);
    EXPECT_EQ(hard(), before);
}

TEST_F(BountyCombatEndTest, ABadRewardTextGrantsNoneOfTheRewards) {
    const mpz_class before = hard();
    auto mission = sampleMission(1);
    // The first reward is well formed and the second has a word where the amount belongs. The
    // balance must not get the 20 of the first either, though the fight itself still counts as
    // won.
    mission.rewardList = {"hardcurrency(Hard, 20)", "hardcurrency(Hard, many)"};
    start(mission);
    ASSERT_TRUE(runUntilOnLane(1));
    const auto monster = combat->bountyMonsterCtrlList().front();
    hit(*monster, 10);
    runUntilGone(monster);
    EXPECT_EQ(combat->resultSeq()->content(), BountyCombatResult::victory);
    EXPECT_EQ(hard(), before);
    EXPECT_TRUE(lumLog.contains("Bounty mission rewards not granted"));
}

}  // namespace
}  // namespace BountyTest
