/*
 * Measures a frame of a full bounty lane and what it costs beyond an engine with the same pools
 * but no fight. Both benchmarks build a Lane on process-wide singletons, which its constructor and
 * destructor reset, so two must not be alive at once. The summary subtracts the empty frame from
 * the lane frame and sets the difference against a 120-fps frame.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "bench/support/SetupFailure.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyComponentTypes.h"
#include "game/modes/bounty/BountyMissionController.h"
#include "game/modes/bounty/BountyMonsterControllerPool.h"
#include "game/shell/data/rows/RarityDpsInfo.h"
#include "platform/Instantiate.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/game/shell/ShellSingletons.h"

namespace {

using namespace Brask::Quarvel;

// The simulated time of a step, the same however long the frame really takes to compute.
constexpr float kFrame = 1.0f / 120.0f;
constexpr double kBudgetSeconds = 1.0 / 120.0;
// Sizes the monster pool and the mission and is also the count that means a full lane, so the
// three stay in step.
constexpr std::int32_t kMonsters = 24;

// The sample engine with the fight's tables and pools, and, when asked, the
// combat scene running a mission: 5 towers in the slots and 24 monsters on
// the lane that neither die nor arrive while the benchmark runs.
class Lane {
public:
    explicit Lane(bool withCombat) {
        // The singletons outlive a Lane, so whatever an earlier one left is dropped before the new
        // engine is made.
        ShellTest::resetShellSingletons();
        MineTest::resetMineSingletons();
        BountyMonsterControllerPool::resetForTests();
        BountyMissionController::resetForTests();
        engine_ = std::make_unique<Platform::Engine>();
        MineTest::prepareSampleMine(*engine_);
        MineTest::loadSampleTable<RarityDpsInfoManager>();
        MineTest::makeSampleProfile();
        addBountyComponentTypes();
        std::vector<TowerItemPtr> towers;
        for (const char* id : {"tw01", "tw02", "tw03", "tw04", "tw05"}) towers.push_back(MineTest::giveSampleTower(id));
        if (!MineTest::fillSamplePools(*engine_, 5)) LumBench::setupFailed("the sample templates are missing");
        // The empty lane ends here with sceneObject_ and combat_ null, which the destructor allows
        // for.
        if (!withCombat) return;
        const auto monster = engine_->resources().load<Platform::SceneObject>("BountyMission/Monsters/bounty_monster_1");
        const auto scene = engine_->resources().load<Platform::SceneObject>("Scenes/bounty_combat/BountyCombat");
        if (!monster || !scene) LumBench::setupFailed("the bounty templates are missing");
        BountyMonsterControllerPool::instance().initialize("bounty_monster_1", monster, kMonsters);
        sceneObject_ = Platform::instantiate(scene);
        engine_->step(kFrame);
        combat_ = sceneObject_->getComponent<BountyCombatController>();
        BountyMissionItemInfo mission;
        mission.templateName = "bounty_monster_1";
        mission.enemyType = EnemyType::monster;
        mission.monsterCount = kMonsters;
        mission.respawnTime = 0.0f;
        mission.rarity = 1;
        // The huge hit points and the tiny speed keep the load constant: a monster that died or
        // arrived would make later iterations measure a different lane.
        mission.hpMultiplier = 1.0e9f;
        mission.movementSpeed = 0.001f;
        combat_->setupCombat(mission, towers);
        combat_->startBattle();
        // Fills the lane before anything is timed, for at most 600 frames of 1/120 s, which is 5
        // simulated seconds. A lane still short of monsters then is a failure, since its frames
        // would look too cheap.
        for (int frame = 0; frame < 600 && combat_->onLane() < kMonsters; ++frame) engine_->step(kFrame);
        if (combat_->onLane() < kMonsters) LumBench::setupFailed("the lane did not fill");
    }
    // The order matters: the combat is cleaned up while its scene and engine still exist, and the
    // engine is gone before the singletons are reset.
    ~Lane() {
        if (combat_) combat_->cleanUp();
        combat_.reset();
        sceneObject_.reset();
        engine_.reset();
        BountyMonsterControllerPool::resetForTests();
        BountyMissionController::resetForTests();
        MineTest::resetMineSingletons();
        ShellTest::resetShellSingletons();
    }
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

    void step() { engine_->step(kFrame); }

private:
    std::unique_ptr<Platform::Engine> engine_;
    std::shared_ptr<Platform::SceneObject> sceneObject_;
    std::shared_ptr<BountyCombatController> combat_;
};

// The reference: the same engine and pools without the lane.
void BM_EmptyFrame(benchmark::State& state) {
    // Built outside the timed loop, so the set-up does not count.
    Lane lane(false);
    for (auto _ : state) lane.step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// One frame of the lane: 5 towers shooting, 24 monsters walking and hit.
void BM_LaneFrame(benchmark::State& state) {
    Lane lane(true);
    for (auto _ : state) lane.step();
}
BENCHMARK(BM_LaneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto lane = seconds.find("BM_LaneFrame");
        const auto empty = seconds.find("BM_EmptyFrame");
        // A run filtered to one of the two benchmarks has no difference to print.
        if (lane == seconds.end() || empty == seconds.end()) return;
        // A lane frame of 70 us and an empty one of 10 us leave 60 us, printed as 0.72% of the
        // budget.
        const double own = lane->second - empty->second;
        std::printf("bounty lane frame: %.1f us (empty frame %.1f us), the lane's own work %.1f us, %.2f%% of the "
                    "120-fps budget of 8.33 ms (goal: at most 1%%)\n",
                    lane->second * 1e6, empty->second * 1e6, own * 1e6, 100.0 * own / kBudgetSeconds);
    });
}
