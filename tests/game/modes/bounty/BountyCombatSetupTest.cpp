/*
 * Checks how a bounty combat is prepared and run up to clean-up: the hit-point product, tower
 * slots, the spawn rhythm, walking, pausing, shooting and the return of objects to their pools.
 * The first test calls the static formula alone; the others use the lane fixture, whose scene
 * already holds the combat component. Set-up fixes the hit points and places the towers, and
 * starting the battle then lets stepped frames bring monsters, first into the spawning list and
 * later onto the lane. Time passes just through the engine steps the tests ask for, so counts and
 * positions can be compared after a chosen number of seconds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/rendering/SpriteRenderer.h"

#include "game/mine/towers/TowerController.h"
#include "game/mine/towers/TowerProjectileController.h"
#include "game/mine/towers/TowerPools.h"
#include "game/mine/towers/TowerStateID.h"
#include "game/profile/inventory/InventoryController.h"
#include "tests/game/modes/bounty/BountyLaneFixture.h"

namespace BountyTest {
namespace {

TEST(BountyMonsterHpTest, FactorsMultiplyInOrderAndTheFractionIsDropped) {
    const Platform::Engine engine;  // the steps are logged
    struct Case {
        float hpMultiplier;
        BigIntFloat strength;
        std::int32_t prestige;
        std::int32_t dps;
        float room;
        float weapon;
        long expected;
    };
    // The first row gives 2 × 92 × 10 = 1840, and prestige 1 doubles it to 3680. Room and weapon
    // are plain factors: 1.5 × 92 × 10 × 1.2 = 1656, and a weapon factor of 0.5 halves 1840 to
    // 920. In the row with 0.15 an early cut would leave 0, so the expected 1 shows that the
    // fraction goes after the multiplication by dps. A dps of 0 gives 0 hit points.
    const Case cases[] = {
        {2.0f, BigIntFloat(92), 0, 10, 1.0f, 1.0f, 1840},
        {2.0f, BigIntFloat(92), 1, 10, 1.0f, 1.0f, 3680},
        {1.5f, BigIntFloat(92), 0, 10, 1.2f, 1.0f, 1656},
        // 0.15 × 10 = 1.5: the fraction goes.
        {0.15f, BigIntFloat(1), 0, 10, 1.0f, 1.0f, 1},
        {2.0f, BigIntFloat(92), 0, 10, 1.0f, 0.5f, 920},
        {2.0f, BigIntFloat(92), 0, 0, 1.0f, 1.0f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BountyCombatController::monsterHp(c.hpMultiplier, c.strength, c.prestige, c.dps, c.room, c.weapon),
                  c.expected)
            << c.hpMultiplier << " " << c.prestige << " " << c.dps << " " << c.room << " " << c.weapon;
}

class BountyCombatSetupTest : public BountyLaneFixture {};

TEST_F(BountyCombatSetupTest, TheSceneWakesTheCombatAndBindsTheMap) {
    ASSERT_TRUE(combat);
    EXPECT_EQ(BountyCombatController::instance(), combat);
    // The component can be found through instance() while it is still disabled, so other code can
    // set it up before it runs.
    EXPECT_FALSE(combat->enabled());
    EXPECT_EQ(combat->towerShadows.size(), 5u);
    const auto sprite = Platform::Sprite::create("bountyMission_map_2", nullptr, Platform::Rect{0, 0, 4, 4});
    // Setting the sprite on the panel element and reading it back from the scene's renderer proves
    // the binding between the two, not just the stored value.
    BountyMapUIPanel::instance()->bountyMapBg->setSprite(sprite);
    const auto bg = scene->transform()->find("BountyMap/map_bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->sceneObject()->getComponent<Platform::SpriteRenderer>()->sprite, sprite);
}

TEST_F(BountyCombatSetupTest, SetUpFixesTheHitPointsAndLogsTheSteps) {
    combat->setupCombat(sampleMission(), {});
    // No towers: strength 1; rarity 1 has dps 10.
    EXPECT_EQ(combat->bountyMonsterHp(), 10);
    EXPECT_TRUE(log.contains("Bounty Mission Monster Hp from info: 1"));
    EXPECT_TRUE(log.contains("Monster HP after tower level multiplier: 1"));
    EXPECT_TRUE(log.contains("Final MonsterHp: 10"));
    EXPECT_EQ(combat->currentMonsterCount(), 0);
    // The cool-down starts at the mission's respawn time of 0.5 s, while spawning stays off until
    // startBattle.
    EXPECT_FLOAT_EQ(combat->spawnMonsterCooldown(), 0.5f);
    EXPECT_FALSE(combat->spawnMonsterMode());
    EXPECT_EQ(combat->resultSeq()->content(), BountyCombatResult::none);
}

TEST_F(BountyCombatSetupTest, TowersFillTheSlotsInOrderAndEmptySlotsHideTheirShadows) {
    struct Case {
        std::size_t picked;
        std::size_t placed;
    };
    // The lane has five slots, so with seven picked towers the last two get no controller, and
    // with none picked all five shadows are hidden.
    for (const Case c : {Case{2, 2}, Case{7, 5}, Case{0, 0}}) {
        std::vector<std::string> ids(c.picked, "tw01");
        const auto picked = towers(ids);
        combat->setupCombat(sampleMission(), picked);
        ASSERT_EQ(combat->towersControllers().size(), c.placed);
        for (std::size_t slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(combat->towerShadows[slot]->activeSelf(), slot < c.placed) << c.picked << " slot " << slot;
            // Slots past the placed towers have no controller to index, so for them the shadow
            // check is the whole test.
            if (slot >= c.placed) continue;
            const auto& tower = combat->towersControllers()[slot];
            EXPECT_EQ(tower->tower(), picked[slot]);
            // The combat acts as the floor of its towers: they ask it for a living target and have
            // it spawn their projectiles.
            EXPECT_EQ(tower->floorCtrl(), combat);
            EXPECT_EQ(tower->transform()->position(), combat->towerSpawnPoints[slot]->position());
        }
        // The same combat serves all three cases, so the towers of one must go back before the
        // next set-up counts its own.
        combat->cleanUp();
    }
}

TEST_F(BountyCombatSetupTest, ATowerWithARunningSkillDoesNotStartItOnTheLane) {
    const auto tower = giveTower("tw01");
    InventoryController::instance().invokeTowerSkill(tower->itemID);
    // The item is fetched again after the skill was invoked, and this fetched item is the one
    // given to the lane.
    const auto running = InventoryController::instance().getTowerItem(tower->itemID);
    ASSERT_TRUE(running->isSkillActive());
    combat->setupCombat(sampleMission(), {running});
    // The lane has no monster yet, so after a few frames the tower should be waiting for one,
    // although its item has a running skill.
    run(0.2);
    EXPECT_EQ(combat->towersControllers().front()->stateMachine().currentState()->stateId(),
              TowerStateID::WaitMonster->id());
}

TEST_F(BountyCombatSetupTest, MonstersComeEveryRespawnTimeAtASpawnPointAndWalkToTheLine) {
    start(sampleMission(3));
    // The cool-down starts full: the first monster comes on the second step.
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(combat->currentMonsterCount(), 0);
    engine.step(1.0f / 60.0f);
    ASSERT_EQ(combat->currentMonsterCount(), 1);
    // A new monster is counted at once but sits in the spawning list; it joins the lane list
    // later, which is why the walking part below waits for runUntilOnLane.
    const auto first = combat->spawningBountyMonsterCtrlList().front();
    EXPECT_EQ(first->currentMaxHP(), 10);
    EXPECT_EQ(first->renderer()->sortingOrder, 3);
    const float line = combat->finishingLine->position().x;
    // The template's crossing point is half a unit ahead of the monster.
    EXPECT_FLOAT_EQ(first->bountyMissionDestination.x, line + 0.5f);
    // Any of the spawn points is accepted, since the test does not fix which one is chosen.
    bool atASpawnPoint = false;
    for (const auto& point : combat->monsterSpawnPoints)
        atASpawnPoint = atASpawnPoint || point->position() == first->transform()->position();
    EXPECT_TRUE(atASpawnPoint);
    // The destination keeps the monster's own height, so it walks level towards the line whichever
    // point it came from.
    EXPECT_FLOAT_EQ(first->bountyMissionDestination.y, first->transform()->position().y);

    ASSERT_TRUE(runUntilOnLane(1));
    EXPECT_EQ(stateOf(*first), MonsterStateID::MoveFront->id());
    const float x = first->transform()->position().x;
    run(1.0);
    // speed 2 × 0.25 units a second.
    EXPECT_NEAR(first->transform()->position().x, x - 0.5f, 0.02f);
    run(1.0);
    EXPECT_EQ(combat->currentMonsterCount(), 3);
    // Each monster is in one of the two lists, so their sizes add up to the three that were
    // spawned; no tower is there to kill one.
    EXPECT_EQ(combat->spawningBountyMonsterCtrlList().size() + combat->bountyMonsterCtrlList().size(), 3u);
}

// The half unit of the crossing point grows with the template's scale, 0.5 × 1.5 = 0.75, so that
// the boss's front and not its centre is measured against the line.
TEST_F(BountyCombatSetupTest, ABossComesAtTheBossPointAndItsScaleMovesItsDestination) {
    auto mission = sampleMission(1);
    mission.enemyType = EnemyType::boss;
    mission.templateName = "bounty_monster_3";
    start(mission);
    run(0.1);
    ASSERT_EQ(combat->currentMonsterCount(), 1);
    const auto boss = combat->spawningBountyMonsterCtrlList().front();
    EXPECT_EQ(boss->transform()->position(), combat->bossSpawnPoint->position());
    // Scale 1.5: the crossing point is 0.75 ahead.
    EXPECT_FLOAT_EQ(boss->bountyMissionDestination.x, combat->finishingLine->position().x + 0.75f);
}

TEST_F(BountyCombatSetupTest, APauseStopsWalkersAndTargetsButNotSpawning) {
    start(sampleMission(4));
    ASSERT_TRUE(runUntilOnLane(1));
    const auto walker = combat->bountyMonsterCtrlList().front();
    ASSERT_TRUE(combat->floorAliveMonsterExist());
    combat->setPause(true);
    // The count is taken after the pause began, so a higher one after 1.5 s, three respawn times,
    // must come from spawning during the pause.
    const std::int32_t spawned = combat->currentMonsterCount();
    const auto at = walker->transform()->position();
    run(1.5);
    EXPECT_EQ(walker->transform()->position(), at);
    // With no target reported, the towers have nothing to shoot at while the lane is paused.
    EXPECT_EQ(combat->floorAliveMonsterExist(), nullptr);
    EXPECT_GT(combat->currentMonsterCount(), spawned);

    // A hit monster walks on through its reaction, lane frozen or not.
    hit(*walker, 1);
    run(0.05);
    // One point of damage out of 10 leaves the walker alive, so it enters the damage reaction and
    // returns to walking instead of dying.
    EXPECT_EQ(stateOf(*walker), MonsterStateID::Damage->id());
    EXPECT_LT(walker->transform()->position().x, at.x);
    run(0.2);
    ASSERT_EQ(stateOf(*walker), MonsterStateID::MoveFront->id());
    const auto reacted = walker->transform()->position();
    // Back in the walking state the pause holds it again: the state is MoveFront, yet the position
    // does not change.
    run(0.5);
    EXPECT_EQ(walker->transform()->position(), reacted);

    combat->setPause(false);
    run(0.5);
    EXPECT_LT(walker->transform()->position().x, reacted.x);
    EXPECT_EQ(combat->floorAliveMonsterExist(), walker);
}

TEST_F(BountyCombatSetupTest, TheTowersShootTheOldestLivingMonsterWithAimedProjectiles) {
    auto mission = sampleMission(2);
    mission.hpMultiplier = 100.0f;  // 1 000 hit points: nothing dies here
    start(mission, towers({"tw01"}));
    // Both monsters must be on the lane, or the untouched second one would prove nothing about the
    // choice of target.
    ASSERT_TRUE(runUntilOnLane(2));
    const auto oldest = combat->bountyMonsterCtrlList().front();
    EXPECT_EQ(combat->floorAliveMonsterExist(), oldest);
    run(2.0);
    EXPECT_LT(oldest->currentHP(), oldest->currentMaxHP());
    EXPECT_EQ(combat->bountyMonsterCtrlList()[1]->currentHP(), combat->bountyMonsterCtrlList()[1]->currentMaxHP());

    const Platform::Vector3 towerAt{1.0f, 2.0f, 0.0f};
    // The pool hands out the object pushed last: the shot is this one.
    auto& pool = TowerProjectilePool::instance().pool("tw01");
    // Popping and pushing back leaves the same projectile on top, which gives the test a pointer
    // to the shot before it is fired.
    const auto shot = pool.pop();
    pool.push(shot);
    combat->FloorSpawnProjectiles("tw01", oldest, towerAt);
    EXPECT_TRUE(shot->sceneObject()->activeSelf());
    // The shot starts at a fixed offset from the tower, here (1, 2) to (0.9, 2.7), and the aim is
    // measured from that start and not from the tower.
    const Platform::Vector3 expectedStart = towerAt + Platform::Vector3{-0.1f, 0.7f, 0.0f};
    EXPECT_NEAR((shot->transform()->position() - expectedStart).magnitude(), 0.0f, 1e-5f);
    const auto aim = oldest->transform()->position() - shot->transform()->position();
    // The angle from atan2 may be negative, while the transform reports 0 to 360 degrees; adding
    // 360 and taking the remainder turns −30 into 330.
    EXPECT_NEAR(shot->transform()->eulerAngles().z,
                std::fmod(std::atan2(aim.y, aim.x) * 57.29578f + 360.0f, 360.0f), 1e-3f);
}

TEST_F(BountyCombatSetupTest, CleanUpPutsEveryMonsterAndTowerBackInItsPool) {
    start(sampleMission(5), towers({"tw01", "tw02"}));
    combat->setPause(true);  // nothing dies meanwhile
    ASSERT_TRUE(runUntilOnLane(1));
    // Slightly more than one respawn time, so that a second monster arrives, probably still in the
    // spawning list; clean-up has to empty both lists.
    run(0.6);
    // The controllers are copied out of both lists, and the towers below too, because cleanUp
    // empties the combat's own containers.
    std::vector<std::shared_ptr<MonsterController>> monsters(combat->bountyMonsterCtrlList().begin(),
                                                             combat->bountyMonsterCtrlList().end());
    monsters.insert(monsters.end(), combat->spawningBountyMonsterCtrlList().begin(),
                    combat->spawningBountyMonsterCtrlList().end());
    const auto placed = combat->towersControllers();
    ASSERT_GE(monsters.size(), 2u);
    combat->cleanUp();
    for (const auto& monster : monsters) EXPECT_TRUE(monster->inPool());
    for (const auto& tower : placed) EXPECT_TRUE(tower->inPool());
    EXPECT_TRUE(combat->bountyMonsterCtrlList().empty());
    EXPECT_TRUE(combat->spawningBountyMonsterCtrlList().empty());
    EXPECT_TRUE(combat->towersControllers().empty());
    // The counters return to zero along with the lists, so a later set-up does not start from this
    // mission's values.
    EXPECT_EQ(combat->currentMonsterCount(), 0);
    EXPECT_EQ(combat->bountyMonsterHp(), 0);
    EXPECT_FLOAT_EQ(combat->spawnMonsterCooldown(), 0.0f);
    EXPECT_FALSE(combat->spawnMonsterMode());
    EXPECT_FALSE(scene->activeSelf());
}

}  // namespace
}  // namespace BountyTest
