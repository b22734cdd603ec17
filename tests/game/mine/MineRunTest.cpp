/*
 * Runs the sample mine over a long stretch and checks two balances: the money in the piles against
 * the kills, and the objects in the pools against those ever made. Set-up unlocks five floors,
 * puts towers on three and removes the elevator, so money only gathers. The first test counts
 * entries into each floor's paying state while the mine runs; the second clears the mine, checks
 * that the pools are full again and builds it a second time from them.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/mine/elevator/ElevatorController.h"
#include "game/mine/floor/FloorStateID.h"
#include "game/mine/towers/TowerController.h"
#include "tests/game/mine/MineFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

// The sample mine of world "1": floors 1 to 5 unlocked, towers on 1 to 3,
// no elevator to carry the piles away.
class MineRunTest : public MineFixture {
protected:
    void SetUp() override {
        unlockFloors(5);
        giveTower("tw01", 1);
        giveTower("tw03", 2);
        giveTower("tw05", 3);
        root = makeRoot();
        ASSERT_TRUE(root);
        ASSERT_TRUE(ElevatorController::instance());
        // Has to go before the root is initialised and started, so that no pile is ever emptied;
        // otherwise a pile would no longer equal the reward times the kills.
        Platform::destroyImmediate(ElevatorController::instance()->sceneObject());
        fillPools();
        root->initialize();
        root->start_();
    }

    std::shared_ptr<QuarvelController> root;
};

TEST_F(MineRunTest, TowersKillMonstersAndPilesGrowByExactlyTheKillRewards) {
    ASSERT_EQ(root->getTotalFloorNum(), 30);
    std::map<std::int32_t, std::int32_t> kills;
    // Holds the registrations until the test ends, through the whole run.
    std::vector<LumEngine::concurrent::RegistrationPtr> watches;
    for (std::int32_t floor = 1; floor <= 5; ++floor) {
        const auto [found, paying] = root->getFloorController(floor)->stateMachine().tryGetState(FloorStateID::GenerateMoney);
        ASSERT_TRUE(found);
        // The floor number is captured by value because the loop variable changes and ends before
        // the callbacks run, while the map is shared by reference.
        watches.push_back(paying->onEnterEvent().register_([&kills, floor](const auto&) { ++kills[floor]; }));
    }

    // Three minutes, or 10800 frames.
    run(180.0);

    for (std::int32_t floor = 1; floor <= 3; ++floor) {
        const auto& ctrl = root->getFloorController(floor);
        ASSERT_TRUE(ctrl->isTowerExist()) << floor;
        EXPECT_GT(kills[floor], 10) << floor;
        const mpz_class reward = ctrl->getMonsterReward(ctrl->towerCtrl()->rewardMultiplier());
        // An exact comparison: 12 kills at a reward of 3 must leave 36, so a kill paid twice or
        // not at all shows up. It relies on the reward staying the same throughout the run.
        EXPECT_EQ(ctrl->currentMoney(), reward * kills[floor]) << floor;
        EXPECT_EQ(profile().getFloorMoney("1", floor), ctrl->currentMoney()) << floor;
    }
    // Without a tower nothing dies, so the queue fills to its limit and stops there.
    for (std::int32_t floor = 4; floor <= 5; ++floor) {
        const auto& ctrl = root->getFloorController(floor);
        EXPECT_EQ(kills[floor], 0);
        EXPECT_EQ(ctrl->currentMoney(), 0);
        EXPECT_EQ(static_cast<std::int32_t>(ctrl->monsterCtrlList().size()), ctrl->getMaxMonsters());
    }
    // Locked floors fight nothing.
    EXPECT_TRUE(root->getFloorController(6)->monsterCtrlList().empty());

    // Floors without kills may have entries too, as reading the map by index adds them with 0;
    // they do not change the sum.
    std::int32_t allKills = 0;
    for (const auto& [floor, count] : kills) allKills += count;
    auto& monsters = MonsterControllerPool::instance().pool("Monster_1");
    auto& numbers = MonsterDamageControllerPool::instance().pool("MonsterDamage");
    // Every kill took a monster from the pool; far fewer were ever made.
    EXPECT_LT(monsters.generatedNum(), allKills / 4);
    EXPECT_LE(numbers.generatedNum(), 30);
    EXPECT_LE(FloorControllerPool::instance().pool("Floor").generatedNum(), 30);
}

TEST_F(MineRunTest, ClearingTheMineReturnsEveryObjectToItsPoolAndASecondBuildReusesThem) {
    run(20.0);
    auto& floors = FloorControllerPool::instance().pool("Floor");
    auto& monsters = MonsterControllerPool::instance().pool("Monster_1");
    // Taken before the clear, as the measure for what the second build may add.
    const auto madeMonsters = monsters.generatedNum();

    root->clear();
    // One frame passes before the pools are counted.
    engine.step(1.0f / 60.0f);

    EXPECT_EQ(root->getTotalFloorNum(), 0);
    EXPECT_TRUE(root->poolableObjectList().empty());
    // count is what lies in the pool now and generatedNum what it ever made, so equality means
    // that no object is still out.
    EXPECT_EQ(floors.count(), floors.generatedNum());
    EXPECT_EQ(monsters.count(), monsters.generatedNum());
    EXPECT_EQ(MonsterDamageControllerPool::instance().pool("MonsterDamage").count(),
              MonsterDamageControllerPool::instance().pool("MonsterDamage").generatedNum());
    EXPECT_EQ(TowerControllerPool::instance().pool("tw01").count(), TowerControllerPool::instance().pool("tw01").generatedNum());
    EXPECT_EQ(TowerProjectilePool::instance().pool("tw01").count(), TowerProjectilePool::instance().pool("tw01").generatedNum());

    root->initialize();
    root->start_();
    run(20.0);
    // Still the 30 floors of the first build, so the second one made none.
    EXPECT_EQ(floors.generatedNum(), 30);
    // The rebuilt mine takes its monsters from the pool: at most the odd extra one is made.
    EXPECT_LT(monsters.generatedNum(), madeMonsters + 4);
    EXPECT_TRUE(root->getFloorController(1)->isTowerExist());
    EXPECT_GT(root->getFloorController(1)->currentMoney(), 0);
}

}  // namespace
}  // namespace MineTest
