#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace LumBench {

// Seconds per iteration of each benchmark of the run, by name.
using RunSeconds = std::map<std::string, double>;

// The console reporter plus a summary printed once every benchmark has run,
// so a benchmark can set its figure beside the reference of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::function<void(const RunSeconds&)> summary) : summary_(std::move(summary)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                seconds_[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        summary_(seconds_);
    }

private:
    std::function<void(const RunSeconds&)> summary_;
    RunSeconds seconds_;
};

// Runs the benchmarks named on the command line (all by default) and prints
// the summary after them.
inline int runWithSummary(int argc, char** argv, std::function<void(const RunSeconds&)> summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace LumBench
