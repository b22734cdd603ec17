#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/host/storage/IAssetStorage.h"
#include "platform/bundles/AssetBundle.h"

namespace Brask::Quarvel {

// A read-only file storage over one loaded asset bundle: files are the
// bundle's text assets in the folder of its first asset.
class AssetBundleStorage final : public LumEngine::IO::IAssetStorage {
public:
    // Throws ArgumentNullException for no bundle.
    explicit AssetBundleStorage(std::shared_ptr<Platform::AssetBundle> bundle);

    [[nodiscard]] const std::shared_ptr<Platform::AssetBundle>& bundle() const noexcept { return bundle_; }
    // The folder part of the bundle's first asset name (empty without one).
    [[nodiscard]] const std::string& path() const noexcept { return path_; }

    // The bytes of the text asset named by the folder and the file name in
    // lower case; fails with "Asset load failure!" when the load does not
    // finish or yields no text asset. The version is ignored.
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<LumEngine::IO::Bytes> getContent(
        const std::string& fileName, const std::string& version) override;
    // Not supported: throw NotImplementedException.
    void addContent(const std::string& path, const std::string& version, const LumEngine::IO::Bytes& bundleBytes,
                    std::int32_t dataOffset, std::int32_t dataLength, bool overwrite) override;
    [[nodiscard]] bool exists(const std::string& path, const std::string& version) override;

private:
    std::shared_ptr<Platform::AssetBundle> bundle_;
    std::string path_;
};

}  // namespace Brask::Quarvel
