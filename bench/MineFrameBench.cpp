#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/RatioReporter.h"
#include "bench/support/FullMine.h"

namespace {

constexpr float kFrame = 1.0f / 120.0f;
constexpr double kBudgetSeconds = 1.0 / 120.0;

// One frame of a full mine: the 30 floors of world "1" unlocked, each with a
// tower fighting its queue (after 20 s of play, so every queue is full and
// the pools are warm).
void BM_FullMineFrame(benchmark::State& state) {
    LumBench::FullMine mine;
    mine.engine().runFor(20.0f, kFrame);
    for (auto _ : state) mine.engine().step(kFrame);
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
