/*
 * Stands in for the game's asset storage by reading files from a folder, with maps and sets
 * through which a test can alter single files. A test fills these before it starts a load, and
 * each request is logged so that the order of reads can be checked afterwards. Writes are ignored.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/storage/IAssetStorage.h"

namespace GameShellTest {

// The tables folder of the build's read-only assets.
inline std::filesystem::path builtTablesFolder() { return std::filesystem::path(LUM_ASSETS_DIR) / "ConfigData"; }

// Reads files from a folder at once; `replaced` files are handed out instead,
// `missing` ones fail like an absent file, and `held` ones wait until the
// test completes them.
class TableFolderStorage : public LumEngine::IO::IAssetStorage {
public:
    using Bytes = LumEngine::IO::Bytes;

    explicit TableFolderStorage(std::filesystem::path root = builtTablesFolder()) : root_(std::move(root)) {}

    // The sources are tried in a fixed order: a held promise, then replaced bytes, then the
    // folder. A file that is both held and replaced therefore stays pending. The second argument
    // plays no part.
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<Bytes> getContent(const std::string& path,
                                                                            const std::string&) override {
        using LumEngine::concurrent::FuturesWithProgress;
        // Logged before any lookup, so requests that fail or stay pending are counted too.
        requests.push_back(path);
        if (const auto found = held.find(path); found != held.end()) return found->second.futureWithProgress();
        if (const auto found = replaced.find(path); found != replaced.end()) {
            return FuturesWithProgress::success(found->second);
        }
        std::ifstream in(root_ / path, std::ios::binary);
        // A file marked missing and one really absent take the same path and give the same
        // message.
        if (missing.contains(path) || !in) {
            return FuturesWithProgress::failure<Bytes>(
                LumEngine::makeException(LumEngine::LumException("no file " + path)));
        }
        return FuturesWithProgress::success(
            Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    void addContent(const std::string&, const std::string&, const Bytes&, std::int32_t, std::int32_t, bool) override {}
    // Looks at the folder alone; the replaced, held and missing entries do not change the answer.
    [[nodiscard]] bool exists(const std::string& path, const std::string&) override {
        return std::filesystem::exists(root_ / path);
    }

    // The bytes the folder holds for path.
    [[nodiscard]] Bytes read(const std::string& path) const {
        // Skips the overrides and the request log, so a test can fetch real bytes to resolve a
        // held file. An absent file gives empty bytes rather than an error.
        std::ifstream in(root_ / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::map<std::string, Bytes> replaced;
    // Indexing with a path is enough to create the pending promise; the test resolves that same
    // entry later.
    std::map<std::string, LumEngine::concurrent::PromiseWithProgress<Bytes>> held;
    std::set<std::string> missing;
    std::vector<std::string> requests;

private:
    std::filesystem::path root_;
};

}  // namespace GameShellTest
