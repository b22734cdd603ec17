#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/PlaySession.h"
#include "tests/game/shell/ShellSingletons.h"
#include "tests/support/FixtureDirectory.h"

namespace {

namespace fs = std::filesystem;

// From a fresh install to the mine on the sample settings (goal: 150 ms CPU).
void BM_StartupToTheMine(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / "tolvenar-startup-bench";
    fs::remove_all(root);
    fs::create_directories(root / "assets");
    fs::copy_file(LumTest::sourceRoot() / "data" / "settings.json", root / "assets" / "settings.json");
    for (auto _ : state) {
        state.PauseTiming();
        ShellTest::resetShellSingletons();
        fs::remove_all(root / "data");
        state.ResumeTiming();
        Tolvenar::PlaySession session({root / "data", root / "assets", root / "cloud"});
        benchmark::DoNotOptimize(session.execute("wait 4"));
        if (session.screen().state != "Quarvel_Battle") state.SkipWithError("the start-up did not reach the mine");
    }
    fs::remove_all(root);
}
BENCHMARK(BM_StartupToTheMine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
