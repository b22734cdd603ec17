/*
 * Loads one local file synchronously, so the returned fetch has already completed or failed; these
 * checks report problems through the fetch instead of throwing.
 */
#include "framework/host/storage/AssetFetch.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace LumEngine::IO {

namespace fs = std::filesystem;

std::shared_ptr<AssetFetch> AssetFetch::start(const std::string& location) {
    auto fetch = std::make_shared<AssetFetch>();
    if (location.find("://") != std::string::npos) {
        fetch->fail("Cannot fetch " + location + ": network addresses are not reachable");
        return fetch;
    }
    std::error_code error;
    if (!fs::is_regular_file(location, error)) {
        fetch->fail("File not found: " + location);
        return fetch;
    }
    const auto size = fs::file_size(location, error);
    // A failed size query gives an empty buffer here, and the test below then reports it before
    // any read is tried.
    Bytes bytes(error ? 0 : static_cast<std::size_t>(size));
    std::ifstream in(location, std::ios::binary);
    if (error || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        fetch->fail("Cannot read " + location);
        return fetch;
    }
    // Stored before completion, so the bytes are in place once the fetch counts as done.
    fetch->bytes_ = std::move(bytes);
    fetch->complete();
    return fetch;
}

}  // namespace LumEngine::IO
