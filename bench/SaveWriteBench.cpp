// Writing the save of a big profile end to end (encode on the main thread,
// gzip, "temp", rotation) beside the main thread's share alone and zlib alone
// on the same bytes. The profile stands in for the game's records: 5
// dictionaries of 200 entries and 1,000 items of similar size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/SaveProfileFixture.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/serialization/BinarySerializer.h"

namespace {

using Brask::Quarvel::SaveLoadHandler;

void writeRequest() {
    SaveLoadHandler::initiateSaveRequest(false);
    SaveLoadHandler::writeSaveFile("Version", std::string("1.4.0"));
    SaveLoadHandler::writeSaveFile("worldRecord.byte", SaveFixture::profile());
    (void)SaveLoadHandler::commitSaveRequest();
}

void EncodeOnMainThread(benchmark::State& state) {
    SaveLoadHandler::configure(std::filesystem::temp_directory_path(), Brask::Quarvel::VersionCode(1, 4, 0));
    for (auto _ : state) {
        writeRequest();
        SaveLoadHandler::ClearSaveQueue();
    }
}
BENCHMARK(EncodeOnMainThread)->Unit(benchmark::kMicrosecond);

void SaveEndToEnd(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "save_write_bench";
    std::filesystem::create_directories(folder);
    SaveLoadHandler::configure(folder, Brask::Quarvel::VersionCode(1, 4, 0));
    for (auto _ : state) {
        writeRequest();
        SaveLoadHandler::ProcessSaveRequest();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveEndToEnd)->Unit(benchmark::kMicrosecond);

void GzipAlone(benchmark::State& state) {
    const std::vector<Brask::Quarvel::SaveEntry> entries{
        {"worldRecord.byte", Platform::BinarySerializer::serialize(SaveFixture::profile())}};
    for (auto _ : state) benchmark::DoNotOptimize(Brask::Quarvel::encodeSaveContainer(entries));
}
BENCHMARK(GzipAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
