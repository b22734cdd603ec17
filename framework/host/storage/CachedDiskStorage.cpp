/*
 * Puts a memory layer over the disk storage, keyed by the full file name. Writes go to disk first
 * and then into the map; reads try the map and fall back to the base class, whose result is not
 * added.
 */
#include "framework/host/storage/CachedDiskStorage.h"

#include <exception>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"

namespace LumEngine::IO {

using concurrent::FuturesWithProgress;
using concurrent::FutureWithProgress;

std::shared_ptr<CachedDiskStorage> CachedDiskStorage::create(std::string root) {
    auto storage = std::make_shared<CachedDiskStorage>(Token{});
    storage->initialize(std::move(root));
    return storage;
}

std::shared_ptr<CachedDiskStorage> CachedDiskStorage::create() { return std::make_shared<CachedDiskStorage>(Token{}); }

FutureWithProgress<Bytes> CachedDiskStorage::getContent(const std::string& path, const std::string& version) {
    std::string name;
    try {
        name = getFullNameOfFile(path, version);
    } catch (const InvalidArgumentException&) {
        return FuturesWithProgress::failure<Bytes>(std::current_exception());
    }
    // The map is asked before the base class checks its records, so a name given only to
    // cacheContent is served too.
    if (const auto hit = fileCache_.find(name); hit != fileCache_.end()) return hit->second;
    return DiskStorage::getContent(path, version);
}

void CachedDiskStorage::cacheContent(const std::string& fullFileName, const Bytes& bundleBytes,
                                     std::int32_t dataOffset, std::int32_t dataLength) {
    // Must come before the iterator arithmetic, which is undefined for a range outside the array.
    checkRange(bundleBytes, dataOffset, dataLength);
    const auto begin = bundleBytes.begin() + dataOffset;
    fileCache_.insert_or_assign(fullFileName, FuturesWithProgress::success(Bytes(begin, begin + dataLength)));
}

void CachedDiskStorage::writeContent(const std::string& fullFileName, const Bytes& bundleBytes,
                                     std::int32_t dataOffset, std::int32_t dataLength) {
    // Throws on failure, so the map never gets content that did not reach the disk.
    DiskStorage::writeContent(fullFileName, bundleBytes, dataOffset, dataLength);
    cacheContent(fullFileName, bundleBytes, dataOffset, dataLength);
}

}  // namespace LumEngine::IO
