#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/host/cache/PersistentCacheStorage.h"
#include "framework/host/storage/IAssetStorage.h"

namespace LumHost::IO {

// A persistent cache with four slots that downloads from a base location
// (root followed by the location, with nothing put between them) and also
// serves as a plain, read-only asset storage.
class PersistentConfigInfoCacheStorage : public PersistentCacheStorage, public LumEngine::IO::IAssetStorage {
public:
    static constexpr std::int32_t kSlots = 4;

    [[nodiscard]] static std::shared_ptr<PersistentConfigInfoCacheStorage> create(std::string cacheMainDirName,
                                                                                  std::string root);
    PersistentConfigInfoCacheStorage(Token, std::string cacheMainDirName, std::string root);

    [[nodiscard]] std::string getWebFullPath(const std::string& path, const std::string& version) const override;

    // The file's bytes through `getFile`, with the download's progress.
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<Bytes> getContent(const std::string& path,
                                                                             const std::string& version) override;
    // Throws NotSupportedException.
    void addContent(const std::string& path, const std::string& version, const Bytes& bundleBytes,
                    std::int32_t dataOffset, std::int32_t dataLength, bool overwrite) override;
    // Whether the version is cached; false for a refused path.
    [[nodiscard]] bool exists(const std::string& path, const std::string& version) override;

private:
    std::string root_;
};

}  // namespace LumHost::IO
