#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "bench/RatioReporter.h"
#include "bench/support/FullMine.h"
#include "platform/DateTime.h"
#include "platform/SystemClock.h"

namespace {

// One hour of play, in the frames `tolvenar` plays headless (the engine's
// default frame of 1/64 s), the game's clock moving with them.
constexpr double kSimulatedSeconds = 3600.0;
constexpr float kFrame = Platform::Engine::kDefaultFrameTime;
constexpr double kGoalRatio = 150.0;

// A full mine played for an hour: the 30 floors of world "1" unlocked, each
// with a tower fighting its queue. Each iteration plays one more hour of the
// same mine.
void BM_MineHour(benchmark::State& state) {
    std::int64_t clockTicks = Platform::DateTime::fromCalendar(2024, 1, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc).ticks();
    LumBench::FullMine mine(Platform::DateTime(clockTicks, Platform::DateTimeKind::Utc));
    const auto frames = static_cast<std::int64_t>(std::ceil(kSimulatedSeconds / kFrame));
    for (auto _ : state) {
        for (std::int64_t i = 0; i < frames; ++i) {
            clockTicks += static_cast<std::int64_t>(std::llround(static_cast<double>(kFrame) * Platform::DateTime::kTicksPerSecond));
            Platform::SystemClock::setFixedUtcNow(Platform::DateTime(clockTicks, Platform::DateTimeKind::Utc));
            mine.engine().step(kFrame);
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_MineHour)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        // Named with its options ("BM_MineHour/iterations:1/real_time").
        const auto found = seconds.lower_bound("BM_MineHour");
        if (found == seconds.end() || found->first.rfind("BM_MineHour", 0) != 0 || !(found->second > 0.0)) return;
        std::printf("one hour of a full 30-floor mine played headless in %.2f s: %.0fx real time (goal: at least %.0fx)\n",
                    found->second, kSimulatedSeconds / found->second, kGoalRatio);
    });
}
