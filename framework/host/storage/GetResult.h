#pragma once

#include <utility>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/host/storage/CacheStatus.h"
#include "framework/host/storage/IAssetStorage.h"

namespace LumEngine::IO {

// A cache storage's answer to a file request: the content (pending while it
// downloads) and the state in which the request found the file.
struct GetResult {
    GetResult(concurrent::FutureWithProgress<Bytes> file, CacheStatus status) : file(std::move(file)), status(status) {}

    concurrent::FutureWithProgress<Bytes> file;
    CacheStatus status;
};

}  // namespace LumEngine::IO
