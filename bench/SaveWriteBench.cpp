// Writing the save of a big profile end to end (encode on the main thread,
// gzip, "temp", rotation) beside the main thread's share alone and zlib alone
// on the same bytes. The profile's own entries are the real ones (5 worlds);
// the inventory's are 1,000 stand-in items of similar size until it exists.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/SaveProfileFixture.h"
#include "bench/support/SetupFailure.h"
#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/serialization/BinarySerializer.h"

namespace {

using Brask::Quarvel::SaveLoadHandler;

void writeRequest() {
    SaveLoadHandler::initiateSaveRequest(false);
    SaveLoadHandler::writeSaveFile("Version", std::string("1.4.0"));
    SaveFixture::realProfile().saveUserProfileToLocal();
    SaveLoadHandler::writeSaveFile("inventory.byte", SaveFixture::items());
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
    // The entries exactly as a save wrote them.
    const auto folder = std::filesystem::temp_directory_path() / "save_gzip_bench";
    std::filesystem::create_directories(folder);
    SaveLoadHandler::configure(folder, Brask::Quarvel::VersionCode(1, 4, 0));
    writeRequest();
    SaveLoadHandler::ProcessSaveRequest();
    const auto saved = Brask::Quarvel::DiskSaveFileLayer().read(SaveLoadHandler::localDataPath());
    std::filesystem::remove_all(folder);
    if (!saved) LumBench::setupFailed("the save was not written");
    const std::vector<Brask::Quarvel::SaveEntry> entries = Brask::Quarvel::decodeSaveContainer(*saved);
    for (auto _ : state) benchmark::DoNotOptimize(Brask::Quarvel::encodeSaveContainer(entries));
}
BENCHMARK(GzipAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
