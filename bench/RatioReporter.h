#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace LumBench {

// Seconds per iteration of each benchmark of the run, by name (without a
// "repeats:N" part): the median over its repetitions.
using RunSeconds = std::map<std::string, double>;

// The console reporter plus a summary printed once every benchmark has run,
// so a benchmark can set its figure beside the reference of the same run.
// With repetitions, each benchmark's figure is the median aggregate (or the
// median of its repetitions when aggregates are not reported); a run that
// reported an error counts for nothing and marks the whole run failed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::function<void(const RunSeconds&)> summary) : summary_(std::move(summary)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed_ = true;
                continue;
            }
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                repetitions_[nameOf(run)].push_back(seconds);
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                       run.aggregate_unit == benchmark::kTime) {
                medians_[nameOf(run)] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        RunSeconds seconds = medians_;
        for (auto& [name, values] : repetitions_) seconds.try_emplace(name, median(values));
        summary_(seconds);
    }

    // Whether any run reported an error (a benchmark that skipped with one).
    [[nodiscard]] bool failed() const noexcept { return failed_; }

private:
    static std::string nameOf(const Run& run) {
        benchmark::BenchmarkName name = run.run_name;
        name.repetitions.clear();
        return name.str();
    }

    // As the library's own median: the mean of the middle two of an even count.
    static double median(std::vector<double>& values) {
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    std::function<void(const RunSeconds&)> summary_;
    std::map<std::string, std::vector<double>> repetitions_;
    RunSeconds medians_;
    bool failed_ = false;
};

// Runs the benchmarks named on the command line (all by default) and prints
// the summary after them. Returns 1 for an unknown argument or when any
// benchmark reported an error, else 0.
inline int runWithSummary(int argc, char** argv, std::function<void(const RunSeconds&)> summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

}  // namespace LumBench
