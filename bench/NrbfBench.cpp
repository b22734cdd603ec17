// Decoding a 20,000-row table file (the shared fixture many_rows, or rows of
// the same shape written here when it is missing), against a plain read of
// the same bytes from disk. Prints both throughputs and their ratio, and the
// cold decode in fresh memory (what start-up pays) beside the warm one.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/serialization/BinarySerializer.h"
#include "tests/platform/serialization/FixtureRows.h"
#include "bench/RatioReporter.h"

namespace {

std::filesystem::path tablePath() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path fixture = Fixture::fixtureDirectory() / "many_rows.bytes";
        if (std::filesystem::exists(fixture)) return fixture;
        std::vector<Fixture::BasicRow> rows;
        for (int i = 0; i < 20000; ++i) {
            Fixture::BasicRow row;
            row.id = i;
            row.name = "Row " + std::to_string(i);
            row.speed = static_cast<float>(i) / 2;
            row.enabled = i % 2 == 0;
            row.rarity = Fixture::Rarity::Epic;
            row.title = Fixture::LocalizationKey{"Key_" + std::to_string(i)};
            row.reward = Fixture::StringIntPair{"Soft", i};
            row.cost = mpz_class(i + 1) * mpz_class("10000000000000000000");
            row.tags = std::vector<std::string>{"t" + std::to_string(i % 7)};
            rows.push_back(std::move(row));
        }
        const auto bytes = Platform::BinarySerializer::serialize(rows);
        const std::filesystem::path generated = std::filesystem::temp_directory_path() / "nrbf_bench_rows.bytes";
        std::ofstream(generated, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(bytes.size()));
        return generated;
    }();
    return path;
}

// The whole file in one read.
std::vector<std::uint8_t> readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

const std::vector<std::uint8_t>& tableBytes() {
    static const std::vector<std::uint8_t> bytes = readWhole(tablePath());
    return bytes;
}

void ReadFile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readWhole(tablePath()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tableBytes().size()));
}
BENCHMARK(ReadFile)->Unit(benchmark::kMillisecond);

void DecodeGraph(benchmark::State& state) {
    const auto& bytes = tableBytes();
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Nrbf::readRecordGraph(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeGraph)->Unit(benchmark::kMillisecond);

void DecodeRows(benchmark::State& state) {
    const auto& bytes = tableBytes();
    for (auto _ : state) {
        auto rows = Platform::BinarySerializer::deserializeList<Fixture::BasicRow>(bytes);
        if (!rows || rows->size() != 20000) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeRows)->Unit(benchmark::kMillisecond);

void WriteRows(benchmark::State& state) {
    const auto rows = Platform::BinarySerializer::deserialize<std::vector<Fixture::BasicRow>>(tableBytes());
    std::size_t written = 0;
    for (auto _ : state) {
        const auto bytes = Platform::BinarySerializer::serialize(rows);
        written = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
}
BENCHMARK(WriteRows)->Unit(benchmark::kMillisecond);

// A decode in fresh memory, as the first of a process pays it: on a thread
// of its own (so no buffers are left from an earlier decode), every large
// block mapped afresh (the allocator's threshold held where a process starts
// it, so freed blocks go back to the system) and the small ones freed before
// given back. The thread's start and the rows' release are not timed. Runs
// last: the threshold stays.
void ColdDecodeRows(benchmark::State& state) {
    const auto& bytes = tableBytes();
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    for (auto _ : state) {
        malloc_trim(0);
        std::chrono::duration<double> took{};
        bool whole = false;
        std::thread([&] {
            const auto start = std::chrono::steady_clock::now();
            auto rows = Platform::BinarySerializer::deserializeList<Fixture::BasicRow>(bytes);
            took = std::chrono::steady_clock::now() - start;
            whole = rows && rows->size() == 20000;
        }).join();
        if (!whole) state.SkipWithError("wrong row count");
        state.SetIterationTime(took.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ColdDecodeRows)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first decode of the process (graph and rows, as DecodeRows), before any
// benchmark has warmed the allocator and the decoder's buffers.
double firstDecodeSeconds() {
    const auto& bytes = tableBytes();
    const auto start = std::chrono::steady_clock::now();
    const auto rows = Platform::BinarySerializer::deserializeList<Fixture::BasicRow>(bytes);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!rows || rows->size() != 20000) {
        std::fprintf(stderr, "first decode: wrong row count\n");
        std::exit(1);
    }
    return took.count();
}

}  // namespace

int main(int argc, char** argv) {
    (void)tableBytes();  // read (or generated) before the clock starts
    const double first = firstDecodeSeconds();
    return LumBench::runWithSummary(argc, argv, [first](const LumBench::RunSeconds& seconds) {
        const auto read = seconds.find("ReadFile");
        if (read == seconds.end() || read->second <= 0) return;
        const double megabytes = static_cast<double>(tableBytes().size()) / 1e6;
        std::printf("\n%-16s %10s %10s %14s\n", "", "ms", "MB/s", "time / read");
        const auto row = [&](const std::string& name, double time) {
            std::printf("%-16s %10.2f %10.1f %14.2f\n", name.c_str(), time * 1e3, megabytes / time, time / read->second);
        };
        for (const auto& [name, time] : seconds) row(name, time);
        row("FirstDecodeRows", first);
        const auto warm = seconds.find("DecodeRows");
        const auto cold = seconds.find("ColdDecodeRows/manual_time");
        if (warm != seconds.end() && cold != seconds.end()) {
            std::printf("decode warm %.1f MB/s, cold %.1f MB/s (goal: at least 300), first of the process %.1f MB/s\n",
                        megabytes / warm->second, megabytes / cold->second, megabytes / first);
        }
    });
}
