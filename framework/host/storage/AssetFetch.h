#pragma once

#include <memory>
#include <string>

#include "framework/host/storage/IAssetStorage.h"
#include "platform/AsyncOperation.h"

namespace LumEngine::IO {

// A fetch of one location the way the web loader gives it: whole bytes, a
// progress and an error text (empty on success). Locations are paths of the
// device's files (the read-only assets folder); network addresses fail,
// since no web transport exists yet. Main thread only.
class AssetFetch : public Platform::AsyncOperation {
public:
    // Starts the fetch; it may already be done when this returns.
    [[nodiscard]] static std::shared_ptr<AssetFetch> start(const std::string& location);

    // The fetched bytes (empty until done, or after a failure).
    [[nodiscard]] Bytes takeBytes() noexcept { return std::move(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace LumEngine::IO
