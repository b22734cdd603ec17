#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/RatioReporter.h"
#include "bench/support/SetupFailure.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/game/shell/ShellSingletons.h"

namespace {

using namespace Brask::Quarvel;

constexpr float kFrame = 1.0f / 120.0f;
constexpr double kBudgetSeconds = 1.0 / 120.0;

// One frame of a full mine: the 30 floors of world "1" unlocked, each with a
// tower fighting its queue (after 20 s of play, so every queue is full and
// the pools are warm).
void BM_FullMineFrame(benchmark::State& state) {
    ShellTest::resetShellSingletons();
    MineTest::resetMineSingletons();
    {
        Platform::Engine engine;
        MineTest::prepareSampleMine(engine);
        MineTest::makeSampleProfile();
        for (std::int32_t row = 1; row <= 30; ++row) {
            UserProfileController::instance().unblockFloor("1", row);
            UserProfileController::instance().unlockFloor("1", row);
            static_cast<void>(MineTest::giveSampleTower(row % 2 ? "tw01" : "tw03", row));
        }
        const auto rootObject = MineTest::makeSampleRoot(engine);
        if (!rootObject || !MineTest::fillSamplePools(engine, 30))
            LumBench::setupFailed("the sample templates are missing");
        const auto root = rootObject->getComponent<QuarvelController>();
        root->initialize();
        root->start_();
        engine.runFor(20.0f, kFrame);
        for (auto _ : state) engine.step(kFrame);
        root->clear();
    }
    MineTest::resetMineSingletons();
    ShellTest::resetShellSingletons();
}
BENCHMARK(BM_FullMineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto found = seconds.find("BM_FullMineFrame");
        if (found == seconds.end()) return;
        std::printf("full mine frame: %.1f us, %.2f%% of the 120-fps budget of 8.33 ms (goal: at most 1%%)\n",
                    found->second * 1e6, 100.0 * found->second / kBudgetSeconds);
    });
}
