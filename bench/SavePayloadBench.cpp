// Encoding and decoding a save-sized payload (a profile with 5 dictionaries
// of 200 entries and 1,000 inventory items of three classes), against copying
// its bytes. Prints the payload's size, each throughput and its ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/serialization/BinarySerializer.h"
#include "bench/SaveProfileFixture.h"

namespace {

using namespace SaveFixture;

// Encoded on the first call and kept, so the benchmarks and the summary all work from the same
// bytes.
const std::vector<std::uint8_t>& payload() {
    static const std::vector<std::uint8_t> bytes = Platform::BinarySerializer::serialize(profile());
    return bytes;
}

void CopyBytes(benchmark::State& state) {
    for (auto _ : state) {
        // A new vector in every iteration, so the time covers allocating and freeing the buffer as
        // well as copying into it.
        std::vector<std::uint8_t> copy = payload();
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload().size()));
}
BENCHMARK(CopyBytes)->Unit(benchmark::kMicrosecond);

void Encode(benchmark::State& state) {
    for (auto _ : state) {
        const auto bytes = Platform::BinarySerializer::serialize(profile());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload().size()));
}
BENCHMARK(Encode)->Unit(benchmark::kMicrosecond);

void Decode(benchmark::State& state) {
    for (auto _ : state) {
        const auto back = Platform::BinarySerializer::deserialize<SaveProfile>(payload());
        // 1,000 is the item count of makeItems(), so the two change together. An error here keeps
        // Decode out of the summary and makes the program return 1.
        if (back.inventory.size() != 1000) state.SkipWithError("wrong item count");
        benchmark::DoNotOptimize(back.inventory.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload().size()));
}
BENCHMARK(Decode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto copy = seconds.find("CopyBytes");
        // Every row is divided by the copy's time, so a command line that filters CopyBytes out
        // prints no table.
        if (copy == seconds.end() || copy->second <= 0) return;
        const double megabytes = static_cast<double>(payload().size()) / 1e6;
        std::printf("\npayload: %zu bytes\n%-10s %10s %10s %14s\n", payload().size(), "", "us", "MB/s", "time / copy");
        for (const auto& [name, time] : seconds) {
            // Times are seconds per iteration and a megabyte is 1e6 bytes: 2,000,000 bytes in
            // 0.004 s print as 4000.0 us and 500.0 MB/s. CopyBytes's own ratio is 1.0.
            std::printf("%-10s %10.1f %10.1f %14.1f\n", name.c_str(), time * 1e6, megabytes / time, time / copy->second);
        }
    });
}
