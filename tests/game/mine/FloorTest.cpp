/*
 * Checks how a floor computes rewards and spawn limits, chooses its state from the profile, swaps
 * its tower, pays for kills and picks targets. The reward formula is tested alone; the other tests
 * build the sample mine. They write unlocks and towers to the profile first, then call startFloor,
 * which initialises and starts the root, and run frames where a change takes time. Results are
 * read both from the floor and from the profile, since the two must agree.
 */
#include <gtest/gtest.h>

#include "game/mine/floor/FloorController.h"
#include "game/mine/floor/FloorLockedUI.h"
#include "game/mine/monster/MonsterController.h"
#include "game/mine/monster/MonsterStateID.h"
#include "game/mine/towers/TowerController.h"
#include "tests/game/mine/MineFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

// The fraction must survive until the last step: 2.5 x 3 is 7.5 and pays 7, whereas truncating the
// row factor first would give 2 x 3 = 6. In the third case 1.0 x 2.0 x 1.5 x 4 gives 12.
TEST(FloorRewardTest, TheKillRewardMultipliesInOrderAndDropsTheFractionAtTheEnd) {
    struct Case {
        double row;
        float drop;
        double tower;
        long monsterReward;
        long reward;
    } cases[] = {
        {2.5, 1.0f, 1.0, 3, 7},     // 7.5 truncated
        {1.0, 1.0f, 1.0, 4, 4},
        {1.0, 2.0f, 1.5, 4, 12},    // a drop skill and a tower factor
        {1.0, 0.5f, 1.0, 3, 1},     // 1.5 truncated
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloorController::killReward(BigIntFloat(c.row), c.drop, BigIntFloat(c.tower), mpz_class(c.monsterReward)),
                  mpz_class(c.reward))
            << c.row << " " << c.drop << " " << c.tower;
}

class FloorTest : public MineFixture {
protected:
    void SetUp() override {
        root = makeRoot();
        fillPools();
    }

    // Floor row 1 of world "1", unlocked, built and started.
    std::shared_ptr<FloorController> startFloor(std::int32_t row = 1) {
        // Builds the whole mine whatever the row; row only selects the floor returned. Floors to
        // be open from the start must be unlocked before this call.
        root->initialize();
        root->start_();
        return root->getFloorController(row);
    }

    std::shared_ptr<QuarvelController> root;
};

TEST_F(FloorTest, TheMaximumMonsterCountAndTheRespawnIntervalFollowTheModifier) {
    unlockFloors(1);
    const auto floor = startFloor();
    // Sample row 1: count multiplier 1; level 1: 3 monsters, 2 s.
    EXPECT_EQ(floor->getMaxMonsters(), 3);
    // The increase is added to the count, 3 + 2 = 5, while the respawn multiplier further down
    // scales the interval, 2 s x 0.5 = 1 s.
    floor->updateMaxMonsterCountInc(2);
    EXPECT_EQ(floor->getMaxMonsters(), 5);
    EXPECT_FLOAT_EQ(floor->respawnInterval(), 2.0f);
    floor->updateMonsterRespawnTimeMultipler(0.5f);
    EXPECT_FLOAT_EQ(floor->respawnInterval(), 1.0f);
    // Both updates land in one modifier, and the two factors not touched stay at 1.
    EXPECT_EQ(floor->modifier(), (FloorModifier{0.5f, 1.0f, 1.0f, 2}));
}

// With floors 1 and 2 unlocked, floor 1 fights, floor 3 is locked and floor 6 is blocked, each
// decided by the profile's record alone.
TEST_F(FloorTest, AFloorSortsItselfByItsRecord) {
    unlockFloors(2);
    startFloor();
    run(0.1);
    const auto stateOf = [this](std::int32_t row) { return root->getFloorController(row)->stateMachine().currentState()->stateId(); };
    EXPECT_EQ(stateOf(1), FloorStateID::Battle->id());
    EXPECT_EQ(stateOf(3), FloorStateID::Locked->id());
    EXPECT_EQ(root->getFloorController(3)->floorUIPanel()->currentState(), FloorType::locked);
    // The sample rock of row 6 blocks it.
    ASSERT_TRUE(profile().isFloorBlocked("1", 6));
    EXPECT_EQ(stateOf(6), FloorStateID::Blocked->id());
}

TEST_F(FloorTest, UnlockingAFloorPlaysItsUnlockThenStartsItsMonsters) {
    unlockFloors(1);
    startFloor();
    run(0.1);
    // The floor is already built and started, and no frame runs before the next checks, so it must
    // react to the profile's change at once.
    profile().unlockFloor("1", 2);
    const auto floor = root->getFloorController(2);
    EXPECT_EQ(floor->stateMachine().currentState()->stateId(), FloorStateID::Unlock->id());
    EXPECT_EQ(floor->floorUIPanel()->currentState(), FloorType::unlock);
    // The floor below is for sale now.
    EXPECT_EQ(root->getFloorController(3)->floorUIPanel()->floorLockedUI()->floorLockedState->currentState(),
              FloorLockedUI::FloorLockedState::nextFloor);
    // Long enough for the unlock to end and the floor to pass into battle.
    run(1.5);
    EXPECT_EQ(floor->floorUIPanel()->currentState(), FloorType::normal);
    EXPECT_EQ(floor->stateMachine().currentState()->stateId(), FloorStateID::Battle->id());
    // An appearing monster is not in the list yet, so either place counts as a started spawn.
    EXPECT_TRUE(floor->spawningMonsterCtrl() || !floor->monsterCtrlList().empty());
}

TEST_F(FloorTest, ATowerSwapLetsTheStandingTowerLeaveFirstAndStoresTheNewOne) {
    unlockFloors(1);
    const auto first = giveTower("tw01", 1);
    const auto floor = startFloor();
    run(0.1);
    ASSERT_TRUE(floor->isTowerExist());
    // Held on to, so that the old controller can still be examined after it has left the floor.
    const auto standing = floor->towerCtrl();
    EXPECT_EQ(standing->tower(), first);

    const auto second = giveTower("tw03");
    floor->setTower(second);
    run(0.1);
    ASSERT_TRUE(floor->isTowerExist());
    // The swap brings in another controller rather than giving the standing one a new tower.
    EXPECT_NE(floor->towerCtrl(), standing);
    EXPECT_TRUE(standing->inPool());
    EXPECT_EQ(floor->towerCtrl()->towerID(), "tw03");
    EXPECT_EQ(profile().getTowerExistInFloor("1", 1), second->itemID);

    // Null takes the tower off; the profile then holds a default Guid, which marks the floor as
    // empty.
    floor->setTower(nullptr);
    run(0.1);
    EXPECT_FALSE(floor->isTowerExist());
    EXPECT_EQ(profile().getTowerExistInFloor("1", 1), Platform::Guid());
}

TEST_F(FloorTest, TakingTheTowerOffAnEmptyFloorStoresTheEmptyIdAtOnce) {
    unlockFloors(1);
    const auto floor = startFloor();
    // Written to the profile behind the floor's back, with no frame run, so the record names a
    // tower while none stands there. Taking it off must clear the record without waiting for a
    // tower to leave.
    profile().setTowerToFloor("1", 1, giveTower("tw01")->itemID);
    floor->setTower(nullptr);
    EXPECT_EQ(profile().getTowerExistInFloor("1", 1), Platform::Guid());
}

TEST_F(FloorTest, KillsPayIntoTheActiveCurrencyWhileTheInstantCashSkillRuns) {
    unlockFloors(1);
    giveTower("tw01", 1);
    const auto floor = startFloor();
    run(0.1);
    ASSERT_TRUE(floor->isTowerExist());
    // While the skill runs, the reward goes straight to the player's currency and the floor's pile
    // stays at 0. Once it is off, the same reward goes to the pile and to its record in the
    // profile.
    floor->towerCtrl()->updateInstantGainCash(true);
    const mpz_class reward = floor->getMonsterReward(floor->towerCtrl()->rewardMultiplier());
    floor->generateMoney(floor->towerCtrl()->rewardMultiplier());
    EXPECT_EQ(floor->currentMoney(), 0);
    EXPECT_EQ(profile().getActiveSoftCurrencyMoney(), reward);

    floor->towerCtrl()->updateInstantGainCash(false);
    floor->generateMoney(floor->towerCtrl()->rewardMultiplier());
    EXPECT_EQ(floor->currentMoney(), reward);
    EXPECT_EQ(profile().getFloorMoney("1", 1), reward);
}

TEST_F(FloorTest, OnlyALivingFrontMonsterIsATargetAndMultipleHitsSkipTheDying) {
    unlockFloors(1);
    const auto floor = startFloor();
    // Raises the limit from 3 to 5, so that the 12 s that follow can bring at least the three
    // monsters needed.
    floor->updateMaxMonsterCountInc(2);
    run(12.0);
    ASSERT_GE(floor->monsterCtrlList().size(), 3u);
    const auto front = floor->monsterCtrlList()[0];
    const auto second = floor->monsterCtrlList()[1];
    // Damage equal to the full hit points, so one hit is enough to kill.
    const MonsterDamageParam kill{front->currentMaxHP(), BigIntFloat::One()};
    floor->attackMultipleMonster(kill, 1);
    ASSERT_EQ(front->stateMachine().currentState()->stateId(), MonsterStateID::Die->id());
    // Null although living monsters stand behind: a dying monster keeps the front place until it
    // leaves.
    EXPECT_EQ(floor->floorAliveMonsterExist(), nullptr);  // the one behind waits its turn

    // An instant kill of more monsters than stand in the queue hits each living one once.
    const mpz_class frontHP = front->currentHP();
    // The damage passed is 0, so the second monster's death comes from the instant kill itself.
    // The count of 10 exceeds the queue and must not reach past its end, and the dying front
    // monster keeps its points.
    floor->instantKillMultipleMonster(MonsterDamageParam{0, BigIntFloat::One()}, 10);
    EXPECT_EQ(front->currentHP(), frontHP);
    EXPECT_EQ(second->stateMachine().currentState()->stateId(), MonsterStateID::Die->id());
    EXPECT_LE(sgn(second->currentHP()), 0);
}

}  // namespace
}  // namespace MineTest
