#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/host/cache/CacheStorageBase.h"
#include "framework/host/storage/CacheStatus.h"

namespace LumHost::IO {

// A versioned download cache in the persistent data folder. A file present in
// the requested version is read from disk; any other is downloaded through
// the scheduler, checked, saved, and then replaces its older versions.
//
// Layout: the cache root is the persistent data folder's subfolder
// cacheMainDirName ("DownloadCache" when that is empty, so the cache never
// owns the data folder itself). A path's cache folder is the root joined with
// the path's last component, whole; its file is that component followed by
// "." and the version (the bare component without version). The download
// location is the path followed by "." and the version. Paths and versions
// come from manifests: an absolute path, a ".." component, an empty, "." or
// ".." last component, or a separator in the version is refused. Only files
// of the cache folder named after its component are ever deleted.
class PersistentCacheStorage : public CacheStorageBase {
protected:
    struct Token {};

public:
    static constexpr std::string_view kDefaultDirName = "DownloadCache";

    // Throws InvalidArgumentException for a cacheMainDirName that is not one
    // relative folder path below the data folder, or fewer than one slot.
    [[nodiscard]] static std::shared_ptr<PersistentCacheStorage> create(std::string cacheMainDirName,
                                                                        std::int32_t maxConcurrentDownload);
    PersistentCacheStorage(Token, std::string cacheMainDirName, std::int32_t maxConcurrentDownload);

    [[nodiscard]] bool cacheFull() const override { return false; }
    // Already resolved: the status found and, when Available, the bytes read
    // now ("Load file from cache: {0}"; a read error fails `file`), else the
    // download's future at RequestImmediately. A cached file that fails
    // expectedCrc counts as outdated and is downloaded again.
    [[nodiscard]] LumEngine::concurrent::Future<LumEngine::IO::GetResult> getFile(
        const std::string& path, const std::string& version, std::optional<std::uint32_t> expectedCrc) override;
    // Downloads at Prefetch when the file is Unavailable or OutDated.
    void prefetch(const std::string& path, const std::string& version,
                  std::optional<std::uint32_t> expectedCrc) override;

    // The download location of path and version.
    [[nodiscard]] virtual std::string getWebFullPath(const std::string& path, const std::string& version) const;
    // The cache file's full name. Throws InvalidArgumentException for a
    // refused path or version (so do the path operations below).
    [[nodiscard]] std::string getFileFullPath(const std::string& path, const std::string& version) const;
    [[nodiscard]] LumEngine::IO::CacheStatus getCacheStatus(const std::string& cacheFileName) const;
    [[nodiscard]] std::string getCacheFullPath() const;
    [[nodiscard]] std::string getCacheDirectoryPath(const std::string& path) const;
    [[nodiscard]] static std::string getCacheDirectoryName(const std::string& path);

    // The download's future: shared by every request of the same location
    // while it waits or runs. It fails with "Download file failed: ..." for a
    // web error or bytes that miss expectedCrc; then nothing is saved.
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<Bytes> downloadFile(
        const std::string& path, const std::string& version, CacheStorageDownloadPriority priority,
        std::optional<std::uint32_t> expectedCrc);
    // The cache file's bytes. Throws LumException when it cannot be read.
    [[nodiscard]] Bytes loadFile(const std::string& path, const std::string& version) const;
    [[nodiscard]] static Bytes readFile(const std::string& fileName);
    // Makes the folder, logs "Save file to cache: {0}", writes the file
    // through a temporary one and, once it is in place and clearPreviousCache
    // is set, deletes the folder's other versions. A failed write is logged
    // as an exception and deletes nothing.
    void saveFile(const std::string& cacheFileName, const Bytes& bytes, bool clearPreviousCache) const;
    // Writes all bytes through a temporary file renamed over the target;
    // true on success, a failure logged as an exception.
    static bool writeFile(const std::string& fileName, const Bytes& bytes);
    // Deletes the files directly in folder that are versions of its
    // component (named after it, alone or with "." and a version), except keep.
    static void deleteDirectoryContents(const std::string& folder, const std::string& keep = "");

private:
    std::string cacheMainDirName_;
};

}  // namespace LumHost::IO
