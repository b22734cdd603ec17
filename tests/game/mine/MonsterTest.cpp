/*
 * Follows one monster on floor 1 through hits, death and return to its pool, and checks its
 * points, its state and what the player sees. Set-up runs the mine until the first monster has
 * joined the queue and keeps it in `monster`. Tests then strike it through hit, which asks the
 * monster's state machine for the damage state. No tower stands on the floor, so all damage comes
 * from the tests.
 */
#include <gtest/gtest.h>

#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/monster/MonsterController.h"
#include "game/mine/monster/MonsterStateID.h"
#include "game/mine/monster/MonsterUIPanel.h"
#include "tests/game/mine/MineFixture.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

// Floor 1 of world "1" fighting without a tower, its first monster in the queue.
class MonsterTest : public MineFixture {
protected:
    void SetUp() override {
        unlockFloors(1);
        root = makeRoot();
        fillPools();
        root->initialize();
        root->start_();
        floor = root->getFloorController(1);
        // Time for the first monster to appear and join the queue; the next line stops the test if
        // it has not.
        run(5.0);
        ASSERT_FALSE(floor->monsterCtrlList().empty());
        monster = floor->monsterCtrlList().front();
    }
    void hit(const mpz_class& damage) {
        // The answer is dropped on purpose: a dying monster refuses the change, and tests use this
        // helper to show that too.
        static_cast<void>(monster->stateMachine().tryGoToState(
            MonsterStateID::Damage, std::make_shared<const MonsterDamageParam>(MonsterDamageParam{damage, BigIntFloat::One()})));
    }
    [[nodiscard]] std::int32_t state() const { return monster->stateMachine().currentState()->stateId(); }

    std::shared_ptr<QuarvelController> root;
    std::shared_ptr<FloorController> floor;
    std::shared_ptr<MonsterController> monster;
};

TEST_F(MonsterTest, AHitLowersTheHitPointsShowsTheDamageAndFlashes) {
    // Sample row 1 of world "1": 20 hit points.
    ASSERT_EQ(monster->currentMaxHP(), 20);
    // 20 - 5 leaves 15 points, and 15 / 20 fills the bar to 0.75.
    hit(5);
    EXPECT_EQ(monster->currentHP(), 15);
    EXPECT_EQ(state(), MonsterStateID::Damage->id());
    EXPECT_FLOAT_EQ(monster->monsterUIPanel()->hpBar->get("fillPercent").as<float>(), 0.75f);
    EXPECT_EQ(monster->renderer()->drawnFloat(MonsterController::kFillPhase), MonsterController::ONHIT_ALPHA);
    const auto& listed = root->poolableObjectList();
    ASSERT_FALSE(listed.empty());
    // The damage number is the newest object listed by the root, hence the last one; the cast
    // gives null if something else was added after it.
    const auto number = std::dynamic_pointer_cast<MonsterDamageController>(listed.back());
    ASSERT_TRUE(number);
    EXPECT_EQ(number->monsterDamageUIPanel()->get("damage").as<std::string>(), "5");
    // The flash lasts less than this: the monster is moving to the front again and its fill is
    // back to 0.
    run(0.2);
    EXPECT_EQ(state(), MonsterStateID::MoveFront->id());
    EXPECT_EQ(monster->renderer()->drawnFloat(MonsterController::kFillPhase), 0.0f);
    run(1.0);
    EXPECT_TRUE(number->inPool());  // its tween ended
}

TEST_F(MonsterTest, AHitOfTheRemainingPointsKillsAndADyingMonsterTakesNoMoreHits) {
    // Read before the kill, so that the payment can be checked as a difference.
    const mpz_class before = floor->currentMoney();
    hit(20);
    EXPECT_EQ(monster->currentHP(), 0);
    EXPECT_FALSE(monster->isAlive());
    ASSERT_EQ(state(), MonsterStateID::Die->id());
    // Refused while dying: the points stay at 0 and do not fall to -50, and the death does not
    // start again.
    hit(50);
    EXPECT_EQ(monster->currentHP(), 0);
    EXPECT_EQ(state(), MonsterStateID::Die->id());

    run(1.0);
    EXPECT_TRUE(monster->inPool());
    // Paid once, at a multiplier of one since no tower stands on the floor to raise it.
    EXPECT_EQ(floor->currentMoney(), before + floor->getMonsterReward(BigIntFloat::One()));
    // Cleared: full points again and no floor until the next initialise.
    EXPECT_EQ(monster->currentHP(), 10000);
    EXPECT_EQ(monster->floorCtrl(), nullptr);
    EXPECT_FALSE(monster->initialized());
}

// The points are not cut off at zero, 20 - 25 = -5, but the bar is: it shows 0 and not -0.25.
TEST_F(MonsterTest, AnOverkillLeavesNegativePointsAndAnEmptyBar) {
    hit(25);
    EXPECT_EQ(monster->currentHP(), -5);
    EXPECT_EQ(state(), MonsterStateID::Die->id());
    EXPECT_FLOAT_EQ(monster->monsterUIPanel()->hpBar->get("fillPercent").as<float>(), 0.0f);
}

TEST_F(MonsterTest, AnAppearingMonsterIsNotInTheQueue) {
    // Raises the limit by one so that there is room for another monster to appear.
    floor->updateMaxMonsterCountInc(1);
    std::shared_ptr<MonsterController> appearing;
    // Looks after every single frame, so that the short time of appearing is not stepped over, and
    // gives up after 600 frames, or 10 s.
    for (int i = 0; i < 600 && !appearing; ++i) {
        run(1.0 / 60.0);
        appearing = floor->spawningMonsterCtrl();
    }
    ASSERT_TRUE(appearing);
    // -1 means not in the queue, so an appearing monster has no place there that could be
    // attacked.
    EXPECT_EQ(floor->getMonsterCtrlIdx(*appearing), -1);
    EXPECT_EQ(appearing->stateMachine().currentState()->stateId(), MonsterStateID::Spawn->id());
}

}  // namespace
}  // namespace MineTest
