#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/host/storage/DiskStorage.h"

namespace LumEngine::IO {

// A DiskStorage that also keeps everything written through it in memory:
// a name written here is read back from memory, and every reader of it gets
// the same bytes. The cache only grows. Main thread only.
class CachedDiskStorage : public DiskStorage {
public:
    static constexpr std::string_view fullName = "LumEngine.IO.CachedDiskStorage";

    // As DiskStorage::create.
    [[nodiscard]] static std::shared_ptr<CachedDiskStorage> create(std::string root);
    [[nodiscard]] static std::shared_ptr<CachedDiskStorage> create();

    explicit CachedDiskStorage(Token token) : DiskStorage(token) {}

    // The cached bytes of a name written through this storage, else the disk
    // read of DiskStorage (not cached).
    [[nodiscard]] concurrent::FutureWithProgress<Bytes> getContent(const std::string& path,
                                                                  const std::string& version) override;

    // Copies the range into the cache under the full name, replacing an
    // earlier entry. Throws ArgumentOutOfRangeException for a range outside
    // bundleBytes.
    virtual void cacheContent(const std::string& fullFileName, const Bytes& bundleBytes, std::int32_t dataOffset,
                              std::int32_t dataLength);

protected:
    [[nodiscard]] std::string_view className() const noexcept override { return fullName; }

    // The disk write, then the cache: a failed write caches nothing.
    void writeContent(const std::string& fullFileName, const Bytes& bundleBytes, std::int32_t dataOffset,
                      std::int32_t dataLength) override;

private:
    // Completed futures, so that every reader of a name shares one array.
    std::map<std::string, concurrent::FutureWithProgress<Bytes>, std::less<>> fileCache_;
};

}  // namespace LumEngine::IO
