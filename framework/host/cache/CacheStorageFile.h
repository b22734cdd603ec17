#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/cache/CacheStorageDownloadPriority.h"
#include "framework/host/storage/IAssetStorage.h"
#include "platform/web/WebRequest.h"

namespace LumHost::IO {

// One download of a cache storage: in a slot (downloadIndex), waiting in the
// pending list (downloadIndex -1), or ended once its promise is settled.
struct CacheStorageFile {
    CacheStorageFile(std::string fullPath, LumEngine::concurrent::PromiseWithProgress<LumEngine::IO::Bytes> downloadPromise,
                     CacheStorageDownloadPriority priority)
        : fullPath(std::move(fullPath)), downloadPromise(std::move(downloadPromise)), priority(priority) {}

    std::string fullPath;  // the location downloaded from
    LumEngine::concurrent::PromiseWithProgress<LumEngine::IO::Bytes> downloadPromise;
    // The promise's future with the storage's completion step; invalid until attached.
    LumEngine::concurrent::FutureWithProgress<LumEngine::IO::Bytes> downloadFuture;
    CacheStorageDownloadPriority priority;
    std::int32_t downloadIndex = -1;
    std::shared_ptr<Platform::WebRequest> httpRequest;  // the running request, if any
};

}  // namespace LumHost::IO
