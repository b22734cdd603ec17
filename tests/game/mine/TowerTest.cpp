/*
 * Checks a tower's damage, reward and attack period, and how its skills start, end and get undone.
 * The damage formula is first tested alone as a static function. The other tests build a whole
 * mine through standTower, which leaves the root, the floor and the tower's item in the fixture,
 * and then let game time pass with run. A skill is started in two steps, first on the inventory
 * item and then on the floor.
 */
#include <gtest/gtest.h>

#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "game/mine/floor/FloorController.h"
#include "game/mine/monster/MonsterController.h"
#include "game/mine/monster/MonsterStateID.h"
#include "game/mine/towers/TowerController.h"
#include "game/mine/towers/TowerStateID.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/mine/weapons/WeaponRows.h"

namespace MineTest {
namespace {

using namespace Brask::Quarvel;

// The product is cut once, at the end: 1.5 x 10 x 1.25 is 18.75 and gives 18, and 3 x 7 x 0.5 is
// 10.5 and gives 10. Rounding to nearest would turn the first of these into 19.
TEST(TowerDamageTest, TheHitDamageIsTheTruncatedProductInItsOrder) {
    struct Case {
        double damageMultiplier;
        std::int32_t attackDamage;
        float attackDamageMultipler;
        long damage;
    } cases[] = {{1.5, 10, 1.0f, 15}, {1.5, 10, 1.25f, 18}, {1.0, 10, 2.0f, 20}, {3.0, 7, 0.5f, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(TowerController::attackDamage(BigIntFloat(c.damageMultiplier), c.attackDamage, c.attackDamageMultipler),
                  mpz_class(c.damage))
            << c.damageMultiplier << " " << c.attackDamageMultipler;
}

// One unlocked floor of world "1" with a tower of the given type standing.
class TowerTest : public MineFixture {
protected:
    // The floor is unlocked and the tower given before the root is made, and the pools are filled
    // before the root initializes and starts. The short run gives the floor time to put the tower
    // up; the check after it does not stop the test.
    std::shared_ptr<TowerController> standTower(const std::string& towerID) {
        unlockFloors(1);
        item = giveTower(towerID, 1);
        root = makeRoot();
        fillPools();
        root->initialize();
        root->start_();
        floor = root->getFloorController(1);
        run(0.05);
        EXPECT_TRUE(floor->isTowerExist());
        return floor->towerCtrl();
    }
    [[nodiscard]] std::int32_t stateOf(const std::shared_ptr<TowerController>& tower) const {
        return tower->stateMachine().currentState()->stateId();
    }

    // Held by the fixture so that the mine outlives standTower and stays up for the rest of the
    // test.
    std::shared_ptr<QuarvelController> root;
    std::shared_ptr<FloorController> floor;
    TowerItemPtr item;
};

TEST_F(TowerTest, HitsAndKillsReadTheirNumbersThroughTheAdjustedTables) {
    // Both weapons go on before the mine is built, because adjusted rows are cached and keep the
    // multipliers they were built with.
    WeaponsTest::equipWeapon("floor", WeaponType::FloorWeapon, 91, 1.5F);
    WeaponsTest::equipWeapon("mine", WeaponType::MineWeapon, 92, 1.75F);
    const auto tower = standTower("tw01");
    EXPECT_EQ(tower->getAttackDamage(), 15);  // level factor 1 x weapon 1.5, x attack 10
    tower->updateAttackDamageMultipler(1.25f);
    EXPECT_EQ(tower->getAttackDamage(), 18);  // 18.75 cut
    EXPECT_EQ(tower->rewardMultiplier(), BigIntFloat(1));
    EXPECT_EQ(floor->getMonsterReward(tower->rewardMultiplier()), 7);  // row 1 x weapon 1.75, x reward 4
}

// The period is divided by the speed multiplier, 0.95 / 2 = 0.475. No time is run between the
// change and the reading, so the new period must not wait for a frame.
TEST_F(TowerTest, TheAttackPeriodFollowsTheSpeedSkillAtOnce) {
    const auto tower = standTower("tw01");
    EXPECT_FLOAT_EQ(tower->attackPeriod(), 0.95f);
    tower->updateAttackSpeedMultipler(2.0f);
    EXPECT_FLOAT_EQ(tower->attackPeriod(), 0.475f);
    EXPECT_EQ(tower->modifier(), (TowerModifier{1.0f, 1.0f, 2.0f, false}));
}

TEST_F(TowerTest, PendingExtraHitsDoNothingOnceTheTowerHasLeft) {
    const auto tower = standTower("tw10");
    ASSERT_EQ(tower->info().skillType, TowerSkillType::multipleHit);
    // Keep a monster alive in front: the floor's monsters are stronger than this tower's hits are made here.
    for (int i = 0; i < 600 && !tower->isAliveMonsterExist(); ++i) run(1.0 / 60.0);
    // The wait above gives up after 600 steps of 1/60 s, ten seconds of game time, so a missing
    // monster stops the test here instead of hanging it.
    ASSERT_TRUE(tower->isAliveMonsterExist());
    const auto target = tower->currentTarget();
    for (int i = 0; i < 20; ++i) tower->SkillAttack();  // some rolls schedule extra hits
    floor->setTower(nullptr);
    // Read after the removal, so hits that landed before it do not count. A later drop could come
    // from a hit still pending.
    const mpz_class afterRemoval = target->currentHP();
    run(1.0);
    EXPECT_FALSE(floor->isTowerExist());
    EXPECT_TRUE(target->inPool() || target->currentHP() == afterRemoval);
}

TEST_F(TowerTest, ARemovedTowerUndoesItsRunningSkillBeforeTheFloorHearsOfIt) {
    const auto tower = standTower("tw02");
    ASSERT_EQ(tower->info().skillType, TowerSkillType::increaseDamage);
    InventoryController::instance().invokeTowerSkill(item->itemID);
    floor->invokeTowerSkill();
    run(0.05);
    EXPECT_FLOAT_EQ(tower->attackDamageMultipler(), tower->info().skillValue1);
    // Whether a monster stands in front at this moment is left open, so both skill states are
    // accepted.
    const auto state = stateOf(tower);
    EXPECT_TRUE(state == TowerStateID::SkillWaitMonster->id() || state == TowerStateID::SkillAttack->id());

    // Starts at 0, which differs from the expected 1, so the test also fails if the exit event
    // never fires.
    float seen = 0.0f;
    const auto [found, removing] = tower->stateMachine().tryGetState(TowerStateID::Remove);
    ASSERT_TRUE(found);
    // Reads the multiplier at the very moment the Remove state is left, which shows that the skill
    // was undone by then and not some time later.
    const auto watch = removing->onExitEvent().register_([&](const auto&) { seen = tower->attackDamageMultipler(); });
    floor->setTower(nullptr);
    run(0.05);
    EXPECT_FLOAT_EQ(seen, 1.0f);
    EXPECT_TRUE(tower->inPool());
}

TEST_F(TowerTest, ASkillEndsAfterItsTimeAndTheModifiersGoBack) {
    const auto tower = standTower("tw01");
    ASSERT_EQ(tower->info().skillType, TowerSkillType::reduceRespawnTime);
    InventoryController::instance().invokeTowerSkill(item->itemID);
    floor->invokeTowerSkill();
    EXPECT_FLOAT_EQ(floor->monsterRespawnTimeMultipler(), tower->info().skillValue1);
    // One second more than the skill lasts, so that its end has surely been handled when the
    // multiplier is read.
    run(static_cast<double>(tower->info().skillDuration) + 1.0);
    EXPECT_FLOAT_EQ(floor->monsterRespawnTimeMultipler(), 1.0f);
    const auto state = stateOf(tower);
    EXPECT_TRUE(state == TowerStateID::WaitMonster->id() || state == TowerStateID::Attack->id());
}

}  // namespace
}  // namespace MineTest
