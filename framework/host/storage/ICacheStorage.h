#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/host/storage/GetResult.h"

namespace LumEngine::IO {

// Where a bundle file's bytes come from in a requested version, and whether
// they were cached. expectedCrc is the CRC-32 its manifest records: when
// given, bytes that do not match are a failed download, never cached.
class ICacheStorage {
public:
    virtual ~ICacheStorage() = default;

    // Whether the storage takes no more prefetches.
    [[nodiscard]] virtual bool cacheFull() const = 0;
    // The file's state and content (pending while it downloads). A path or
    // version the storage refuses fails the future.
    [[nodiscard]] virtual concurrent::Future<GetResult> getFile(const std::string& path, const std::string& version,
                                                                std::optional<std::uint32_t> expectedCrc) = 0;
    // Fetches the file ahead of need, when the storage does that.
    virtual void prefetch(const std::string& path, const std::string& version,
                          std::optional<std::uint32_t> expectedCrc) = 0;
};

}  // namespace LumEngine::IO
