#pragma once

#include <string>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/host/storage/IAssetStorage.h"

namespace LumHost::data {

// Something that loads one data table from a storage.
class IConfigInfoLoader {
public:
    virtual ~IConfigInfoLoader() = default;

    // The table's file name without extension.
    [[nodiscard]] virtual std::string dataPrefix() const = 0;
    // Starts the load and returns its future (true once loaded). The storage
    // is used during the call only.
    [[nodiscard]] virtual LumEngine::concurrent::FutureWithProgress<bool> loadConfig(
        LumEngine::IO::IAssetStorage& storage, bool buildBytes) = 0;
    // The future loadConfig returns; the same one before and after the load starts.
    [[nodiscard]] virtual LumEngine::concurrent::FutureWithProgress<bool> loadConfigFuture() const = 0;
    // A preparation step over the storage.
    virtual void buildBytes(LumEngine::IO::IAssetStorage& storage) = 0;
};

}  // namespace LumHost::data
