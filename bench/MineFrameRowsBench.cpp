/*
 * Measures how much a frame of the full mine slows down when the floor rows and the top bar are
 * drawn from their models. Both benchmarks go through mineFrame, which builds the same mine with
 * or without those widgets, and the summary prints the relative rise. The mine rests on
 * process-wide singletons, so mineFrame resets them before it builds, and it warms the mine up
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/RatioReporter.h"
#include "bench/support/FreshGame.h"
#include "bench/support/StationMine.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/ui/panel/UIController.h"
#include "game/mine/root/BattleStates.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/SpaceshipRoomInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "platform/SceneTemplate.h"
#include "tests/game/mine/SampleMine.h"

namespace {

using namespace Brask::Quarvel;

constexpr float kFrame = 1.0f / 120.0f;

// The floor row's template without its widgets: the same floor, nothing bound to its model.
std::shared_ptr<Platform::SceneObject> unboundFloor(Platform::Resources& resources) {
    // Edits the template's JSON before it is parsed into an object, so the widgets are never made,
    // rather than made and then hidden.
    auto floor = nlohmann::json::parse(LumBench::readSource("data/Resources/Characters/Floor.json"));
    auto& children = floor["children"];
    // erase returns the child after the removed one, so the iterator moves on by itself only when
    // the child is kept.
    for (auto child = children.begin(); child != children.end();)
        child = (*child)["name"] == "faces" ? children.erase(child) : child + 1;
    for (auto& component : floor["components"])
        if (component["type"] == "Brask.Quarvel.FloorController") component["fields"]["towerPlaceholder"] = nullptr;
    return Platform::SceneTemplate::parse(floor.dump(), resources);
}

// One frame of the full mine of world "1" in the mine screen: 30 floors
// unlocked, each with a tower fighting its queue, the elevator, the
// warehouse, the transporters and the bank carrying the money on (after 20
// s of play). bound: the floor rows' widgets and the top bar's panel drawn
// from their models; otherwise the same mine with neither.
void mineFrame(benchmark::State& state, bool bound) {
    LumBench::resetShellSingletons();
    MineTest::resetMineSingletons();
    LumBench::resetScreenSingletons();
    LumHost::UI::UIController::resetForTests();
    {
        // The engine lives in this inner scope so that it is destroyed before the resets that
        // follow the block.
        Platform::Engine engine;
        MineTest::prepareSampleMine(engine);
        MineTest::makeSampleProfile();
        auto& profile = UserProfileController::instance();
        for (const auto& room : SpaceshipInfoManager::instance()->allValues())
            profile.spaceShipRoomRecordSet->upsert(std::make_shared<const SpaceShipRoomRecord>(room->roomKey, 0, Platform::DateTime()));
        for (std::int32_t row = 1; row <= 30; ++row) {
            profile.unblockFloor("1", row);
            profile.unlockFloor("1", row);
            // Odd rows get tw01 and even rows tw03, so two kinds of tower fight in both variants.
            static_cast<void>(MineTest::giveSampleTower(row % 2 ? "tw01" : "tw03", row));
        }
        installBattleStates();
        LumHost::scheduler::installSchedulerFactory();
        DevStateMachine::instance().init();
        DevStateMachine::instance().goToState(TzState::Quarvel_Battle);
        // The unbound run stops at the first operand and never loads the bar.
        if (bound && !LumBench::showTopBar(engine)) {
            state.SkipWithError("the top bar's panel does not load");
            // SkipWithError only marks the run as failed; it does not leave the function.
            return;
        }

        const auto rootObject = MineTest::makeSampleRoot(engine);
        // Apart from the top bar, the floor template is the one thing that differs between the
        // variants, so the measured gap comes from the widgets and the bar.
        const auto floor = bound ? engine.resources().load<Platform::SceneObject>("Characters/Floor")
                                 : unboundFloor(engine.resources());
        // The 30 matches the rows unlocked above; change both together.
        if (!rootObject || !floor || !MineTest::fillSamplePools(engine, 30, floor)) {
            state.SkipWithError("the sample templates are missing");
            return;
        }
        const auto root = rootObject->getComponent<QuarvelController>();
        root->initialize();
        root->start_();
        // 20 s in steps of 1/120 s is 2400 untimed frames, so the timed ones find the mine already
        // busy and not just starting.
        engine.runFor(20.0f, kFrame);
        for (auto _ : state) engine.step(kFrame);
        // Cleared outside the timed loop and while the engine still exists.
        root->clear();
    }
    LumHost::UI::UIController::resetForTests();
    LumBench::resetScreenSingletons();
    MineTest::resetMineSingletons();
    LumBench::resetShellSingletons();
}

// The summary looks the results up by these function names, so a rename here must be made there
// too.
void BM_MineFrameUnbound(benchmark::State& state) { mineFrame(state, false); }
void BM_MineFrameRowsAndBar(benchmark::State& state) { mineFrame(state, true); }
BENCHMARK(BM_MineFrameUnbound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MineFrameRowsAndBar)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto without = seconds.find("BM_MineFrameUnbound");
        const auto with = seconds.find("BM_MineFrameRowsAndBar");
        // Both results are needed, and the unbound one is the divisor, so it must be above zero.
        if (without == seconds.end() || with == seconds.end() || without->second <= 0.0) return;
        // 200 us without and 208 us with give 100 * (1.04 - 1) = +4.00%, within the goal; a
        // negative figure means the bound run was the faster.
        std::printf("mine frame: %.1f us without rows and bar, %.1f us with 30 bound rows and the bar: %+.2f%% (goal: at most +5%%)\n",
                    without->second * 1e6, with->second * 1e6, 100.0 * (with->second / without->second - 1.0));
    });
}
