/*
 * Builds a playable bounty lane without the surrounding screen flow: tables and pools first, then
 * the combat scene, from which the combat component is taken. A test starts a mission through
 * start(), steps frames until enough monsters are on the lane, and then hits them or reads their
 * state. The combat and the pools are singletons shared with the game code, so they are reset
 * before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/mine/monster/MonsterDamageParam.h"
#include "game/mine/monster/MonsterStateID.h"
#include "game/modes/bounty/BountyCameraController.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyComponentTypes.h"
#include "game/modes/bounty/BountyMapUIPanel.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMonsterController.h"
#include "game/modes/bounty/BountyMonsterControllerPool.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/modes/ModesSingletons.h"
#include "tests/game/modes/bounty/BountyTables.h"

namespace BountyTest {

using namespace Brask::Quarvel;

// A sample mission of the lane: ordinary monsters of the first template,
// rarity 1 (10 hit points against level-1 towers), one reward.
[[nodiscard]] inline BountyMissionItemInfo sampleMission(std::int32_t monsterCount = 3) {
    BountyMissionItemInfo mission;
    mission.templateName = "bounty_monster_1";
    mission.enemyType = EnemyType::monster;
    mission.monsterCount = monsterCount;
    // With a respawn time of 0.5 s and a speed of 2, which is half a unit a second on the lane,
    // tests can work out counts and distances by hand.
    mission.respawnTime = 0.5f;
    mission.rarity = 1;
    mission.hpMultiplier = 1.0f;
    mission.movementSpeed = 2.0f;
    mission.maxAgent = 3;
    mission.rewardList = {"hardcurrency(Hard, 20)"};
    return mission;
}

// The sample mine's tables, pools and profile, the lane's tables, the
// bounty templates' pools and the combat scene made from its template.
class BountyLaneFixture : public MineTest::MineFixture {
protected:
    // The order matters: component types are registered before the templates and the scene that
    // carry them are loaded, and the pools are filled before a combat can draw from them.
    BountyLaneFixture() {
        ModesTest::resetModesSingletons();
        addBountyComponentTypes();
        loadBountyTables();
        fillPools();
        // Just these two templates get a pool, each initialised with 1, so a mission in a lane
        // test should name one of them.
        for (const char* name : {"bounty_monster_1", "bounty_monster_3"})
            BountyMonsterControllerPool::instance().initialize(
                name, engine.resources().load<Platform::SceneObject>(std::string("BountyMission/Monsters/") + name), 1);
        scene = makeScene();
        // If the scene could not be made, combat stays null; a test that uses it then has nothing
        // to work on.
        combat = scene ? scene->getComponent<BountyCombatController>() : nullptr;
    }
    ~BountyLaneFixture() override { ModesTest::resetModesSingletons(); }

    [[nodiscard]] std::shared_ptr<Platform::SceneObject> makeScene() {
        const auto made = engine.resources().load<Platform::SceneObject>("Scenes/bounty_combat/BountyCombat");
        EXPECT_TRUE(made);
        auto live = made ? Platform::instantiate(made) : nullptr;
        // One frame passes before the component is looked up, so the new object has had its first
        // step.
        engine.step(1.0f / 60.0f);
        return live;
    }

    // count new towers of the table id, in order.
    [[nodiscard]] std::vector<TowerItemPtr> towers(const std::vector<std::string>& ids) {
        std::vector<TowerItemPtr> made;
        for (const auto& id : ids) made.push_back(giveTower(id));
        return made;
    }

    // Set-up comes before the scene is switched on, and the battle starts last, so no frame runs
    // on a lane without its mission.
    void start(const BountyMissionItemInfo& mission, const std::vector<TowerItemPtr>& picked = {}) {
        combat->setupCombat(mission, picked);
        scene->setActive(true);
        combat->startBattle();
    }

    // Frames until the lane has n monsters on it (at most 10 s).
    bool runUntilOnLane(std::int32_t n) {
        for (int frame = 0; frame < 600; ++frame) {
            if (combat->onLane() >= n) return true;
            engine.step(1.0f / 60.0f);
        }
        // Checked once more, because the last step of the loop may have brought the monster that
        // was awaited.
        return combat->onLane() >= n;
    }

    // Damage is dealt by sending the monster into its Damage state with the amount as parameter,
    // without a tower or a projectile. The result is dropped, so a refused change of state goes
    // unnoticed here and a test must check the state itself.
    static void hit(MonsterController& monster, const mpz_class& damage) {
        static_cast<void>(monster.stateMachine().tryGoToState(
            MonsterStateID::Damage,
            std::make_shared<const MonsterDamageParam>(MonsterDamageParam{damage, BigIntFloat::One()})));
    }
    [[nodiscard]] static std::int32_t stateOf(MonsterController& monster) {
        return monster.stateMachine().currentState()->stateId();
    }
    [[nodiscard]] static mpz_class hard() { return profile().getHardCurrencyMoney(); }

    std::shared_ptr<Platform::SceneObject> scene;
    std::shared_ptr<BountyCombatController> combat;
};

}  // namespace BountyTest
