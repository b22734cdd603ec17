#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "bench/RatioReporter.h"
#include "platform/DateTime.h"
#include "platform/SystemClock.h"
#include "tests/game/mine/SampleMine.h"
#include "tests/game/shell/ShellSingletons.h"

namespace {

using namespace Brask::Quarvel;

// One hour of play, in the frames `tolvenar` plays headless (the engine's
// default frame of 1/64 s), the game's clock moving with them.
constexpr double kSimulatedSeconds = 3600.0;
constexpr float kFrame = Platform::Engine::kDefaultFrameTime;
constexpr double kGoalRatio = 150.0;

bool setupFailed = false;

// A full mine played for an hour: the 30 floors of world "1" unlocked, each
// with a tower fighting its queue, set up as bench/MineFrameBench.cpp sets it
// up. Each iteration plays one more hour of the same mine.
void BM_MineHour(benchmark::State& state) {
    ShellTest::resetShellSingletons();
    MineTest::resetMineSingletons();
    std::int64_t clockTicks = Platform::DateTime::fromCalendar(2024, 1, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc).ticks();
    const auto moveClock = [&clockTicks](double seconds) {
        clockTicks += static_cast<std::int64_t>(std::llround(seconds * Platform::DateTime::kTicksPerSecond));
        Platform::SystemClock::setFixedUtcNow(Platform::DateTime(clockTicks, Platform::DateTimeKind::Utc));
    };
    moveClock(0.0);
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
        if (!rootObject || !MineTest::fillSamplePools(engine, 30)) {
            setupFailed = true;
            state.SkipWithError("the sample templates are missing");
            Platform::SystemClock::setFixedUtcNow(std::nullopt);
            return;
        }
        const auto root = rootObject->getComponent<QuarvelController>();
        root->initialize();
        root->start_();
        const auto frames = static_cast<std::int64_t>(std::ceil(kSimulatedSeconds / kFrame));
        for (auto _ : state) {
            for (std::int64_t i = 0; i < frames; ++i) {
                moveClock(kFrame);
                engine.step(kFrame);
            }
        }
        state.counters["frames"] = static_cast<double>(frames);
        root->clear();
    }
    Platform::SystemClock::setFixedUtcNow(std::nullopt);
    MineTest::resetMineSingletons();
    ShellTest::resetShellSingletons();
}
BENCHMARK(BM_MineHour)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const int status = LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        // Named with its options ("BM_MineHour/iterations:1/real_time").
        const auto found = seconds.lower_bound("BM_MineHour");
        if (found == seconds.end() || found->first.rfind("BM_MineHour", 0) != 0 || !(found->second > 0.0)) return;
        std::printf("one hour of a full 30-floor mine played headless in %.2f s: %.0fx real time (goal: at least %.0fx)\n",
                    found->second, kSimulatedSeconds / found->second, kGoalRatio);
    });
    if (setupFailed) {
        std::fprintf(stderr, "MineSimulationBench: the sample templates are missing\n");
        return 1;
    }
    return status;
}
