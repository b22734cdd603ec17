// Writing the save of a big profile end to end (encode on the main thread,
// gzip, "temp", rotation) beside the main thread's share alone, and the
// container's gzip stream beside zlib's at the same level on the same bytes.
// The profile's own entries are the real ones (5 worlds);
// the inventory's are 1,000 stand-in items of similar size until it exists.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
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
    // The main-thread benchmark clears the queue, which cancels the request:
    // expected here, so not reported as an unhandled failure.
    SaveLoadHandler::commitSaveRequest().onFailure([](std::exception_ptr) {});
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

// The container layout exactly as a save wrote it.
const std::vector<std::uint8_t>& savedLayout() {
    static const std::vector<std::uint8_t> layout = [] {
        const auto folder = std::filesystem::temp_directory_path() / "save_gzip_bench";
        std::filesystem::create_directories(folder);
        SaveLoadHandler::configure(folder, Brask::Quarvel::VersionCode(1, 4, 0));
        writeRequest();
        SaveLoadHandler::ProcessSaveRequest();
        const auto saved = Brask::Quarvel::DiskSaveFileLayer().read(SaveLoadHandler::localDataPath());
        std::filesystem::remove_all(folder);
        if (!saved) LumBench::setupFailed("the save was not written");
        Brask::Quarvel::SaveContainerLayout out;
        for (const auto& entry : Brask::Quarvel::decodeSaveContainer(*saved)) out.add(entry.name, entry.payload);
        return std::vector<std::uint8_t>(out.bytes().begin(), out.bytes().end());
    }();
    return layout;
}

std::size_t gzipSize = 0;
std::size_t zlibSize = 0;

void GzipAlone(benchmark::State& state) {
    for (auto _ : state) {
        const auto container = Brask::Quarvel::compressSaveContainer(savedLayout());
        gzipSize = container.size();
        benchmark::DoNotOptimize(container.data());
    }
}
BENCHMARK(GzipAlone)->Unit(benchmark::kMicrosecond);

// The reference: zlib's gzip stream of the same bytes at the same level.
void ZlibAlone(benchmark::State& state) {
    const auto& layout = savedLayout();
    for (auto _ : state) {
        z_stream z{};
        if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            state.SkipWithError("zlib did not start");
            return;
        }
        std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(layout.size())));
        z.next_in = const_cast<Bytef*>(layout.data());  // zlib does not write through next_in
        z.avail_in = static_cast<uInt>(layout.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        const int result = deflate(&z, Z_FINISH);
        zlibSize = out.size() - z.avail_out;
        deflateEnd(&z);
        if (result != Z_STREAM_END) state.SkipWithError("zlib did not finish");
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(ZlibAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    (void)savedLayout();
    return LumBench::runWithSummary(argc, argv, [](const LumBench::RunSeconds& seconds) {
        const auto time = [&](const std::string& name) {
            const auto found = seconds.find(name);
            return found == seconds.end() ? 0.0 : found->second * 1e3;
        };
        std::printf("\nsave end to end %.2f ms (goal: at most 5), main thread %.3f ms (goal: at most 1)\n",
                    time("SaveEndToEnd"), time("EncodeOnMainThread"));
        std::printf("layout %zu bytes; gzip stream %.2f ms, %zu bytes; zlib alone %.2f ms, %zu bytes\n",
                    savedLayout().size(), time("GzipAlone"), gzipSize, time("ZlibAlone"), zlibSize);
    });
}
