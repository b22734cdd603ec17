#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"

namespace LumEngine::IO {

// A whole file's content.
using Bytes = std::vector<std::uint8_t>;

// Whole files addressed by a path and a version text (empty: the name carries
// no version), always handed out through a future with progress, so a local
// file and a remote one are read the same way. Paths are relative to the
// storage: an absolute path, a ".." component or a separator inside the
// version is refused.
class IAssetStorage {
public:
    virtual ~IAssetStorage() = default;

    // The file's bytes; a failed future when the storage cannot give them.
    [[nodiscard]] virtual concurrent::FutureWithProgress<Bytes> getContent(const std::string& path,
                                                                          const std::string& version) = 0;
    // Stores dataLength bytes of bundleBytes from dataOffset under the name;
    // an existing name is replaced only with overwrite. Throws on a refused
    // name, a range outside bundleBytes or a failed write.
    virtual void addContent(const std::string& path, const std::string& version, const Bytes& bundleBytes,
                            std::int32_t dataOffset, std::int32_t dataLength, bool overwrite) = 0;
    // Whether the storage holds the name.
    [[nodiscard]] virtual bool exists(const std::string& path, const std::string& version) = 0;
};

}  // namespace LumEngine::IO
