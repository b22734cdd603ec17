// From a fresh install to the mine: the game started on the build's real
// assets (tables, bundles, resources, settings) with an empty data folder,
// until it enters Quarvel_Battle. The figure is the CPU time of the main
// thread to that moment (goal: at most 150 ms); all threads' CPU time and the
// frames it took are counters beside it.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/PlaySession.h"
#include "bench/RatioReporter.h"
#include "bench/support/BuiltAssets.h"
#include "bench/support/FreshGame.h"
#include "bench/support/SetupFailure.h"
#include "framework/foundation/ToText.h"
#include "game/shell/flow/DevStateMachine.h"

namespace {

namespace fs = std::filesystem;
using Brask::Quarvel::DevStateMachine;
using Brask::Quarvel::TzState;

constexpr double kGoalSeconds = 0.150;
// Game time waited per step, and at most in all, for the mine.
constexpr double kStepSeconds = 0.25;
constexpr double kLimitSeconds = 30.0;

// A clock's reading in seconds.
double clockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU times since construction, taken when the game first enters the mine.
class BattleWatch {
public:
    BattleWatch()
        : threadStart_(clockSeconds(CLOCK_THREAD_CPUTIME_ID)), processStart_(clockSeconds(CLOCK_PROCESS_CPUTIME_ID)) {}
    BattleWatch(const BattleWatch&) = delete;
    BattleWatch& operator=(const BattleWatch&) = delete;
    ~BattleWatch() {
        if (const auto& machine = DevStateMachine::instance().machine()) machine->onChangedStateFromTo() -= listener_;
    }

    // Listens from now on; the game's state machine exists once the session does.
    void watch() { DevStateMachine::instance().onChangedStateFromTo() += listener_; }

    [[nodiscard]] bool reached() const noexcept { return reached_; }
    [[nodiscard]] double threadSeconds() const noexcept { return threadSeconds_; }
    [[nodiscard]] double processSeconds() const noexcept { return processSeconds_; }
    [[nodiscard]] std::int32_t frames() const noexcept { return frames_; }

private:
    void changed(TzState, TzState next) {
        if (next != TzState::Quarvel_Battle || reached_) return;
        threadSeconds_ = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart_;
        processSeconds_ = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart_;
        frames_ = Platform::Engine::current().time().frameCount();
        reached_ = true;
    }

    double threadStart_;
    double processStart_;
    double threadSeconds_ = 0.0;
    double processSeconds_ = 0.0;
    std::int32_t frames_ = 0;
    bool reached_ = false;
    LumEngine::concurrent::Procedure<TzState, TzState> listener_{
        [this](TzState from, TzState to) { changed(from, to); }};
};

void BM_StartupToTheMine(benchmark::State& state) {
    const fs::path assets = LumBench::builtAssetsFolder();
    for (const char* needed : {"settings.json", "ConfigData", "AssetBundles", "Resources"}) {
        if (!fs::exists(assets / needed)) LumBench::setupFailed("the built assets lack " + (assets / needed).string());
    }
    // Per process, so runs of other checkouts never share it.
    const fs::path root = fs::temp_directory_path() / ("tolvenar-startup-bench-" + std::to_string(getpid()));
    double processSeconds = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        LumBench::resetGameSingletons();
        fs::remove_all(root);
        BattleWatch watch;
        Tolvenar::PlaySession session({root / "data", assets, root / "cloud"});
        watch.watch();
        double waited = 0.0;
        for (; !watch.reached() && waited < kLimitSeconds; waited += kStepSeconds) {
            benchmark::DoNotOptimize(session.execute("wait " + LumEngine::toText(kStepSeconds)));
        }
        if (!watch.reached()) {
            const Tolvenar::ScreenReport screen = session.screen();
            std::string reason = "the start-up did not reach the mine in " + LumEngine::toText(kLimitSeconds) +
                                 " s of game time; it stopped in " + screen.state;
            for (const std::string& problem : screen.problems) reason += "\n  " + problem;
            state.SkipWithError(reason.c_str());
            break;
        }
        state.SetIterationTime(watch.threadSeconds());
        processSeconds += watch.processSeconds();
        frames += watch.frames();
    }
    state.counters["all_threads_ms"] = benchmark::Counter(processSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    LumBench::resetGameSingletons();
    fs::remove_all(root);
}
BENCHMARK(BM_StartupToTheMine)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto found = seconds.find("BM_StartupToTheMine/manual_time");
        if (found == seconds.end()) return;
        std::printf("\nstart-up to Quarvel_Battle: %.1f ms CPU on the main thread, %.0f%% of the 150 ms goal\n",
                    found->second * 1e3, 100.0 * found->second / kGoalSeconds);
    });
}
