#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/host/bundle/AssetManifest.h"
#include "framework/host/storage/IAssetStorage.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/Hash128.h"

namespace LumHost::loader {

// Reads the main bundle file (the bundle list and dependencies) and every
// bundle's text manifest "<bundle>.manifest" through an asset storage, and
// indexes each listed asset path to its bundle. One instance per manifest
// set; main thread only.
class AssetManifestLoader : public std::enable_shared_from_this<AssetManifestLoader> {
    struct Token {};

public:
    using Index = tsl::ordered_map<std::string, std::string>;
    template <class T>
    using FutureWithProgress = LumEngine::concurrent::FutureWithProgress<T>;
    using MainManifest = std::shared_ptr<Platform::AssetBundleManifest>;

    [[nodiscard]] static std::shared_ptr<AssetManifestLoader> create();
    explicit AssetManifestLoader(Token) {}

    // Reads everything anew (the main manifest only the first time) and
    // resolves true once every text manifest is parsed and indexed. Fails
    // with the storage's error, the parse error of a manifest, a main bundle
    // file that is no bundle or holds no bundle manifest, or an asset path
    // listed by two manifests.
    [[nodiscard]] FutureWithProgress<bool> initialize(std::shared_ptr<LumEngine::IO::IAssetStorage> assetStorage,
                                                      std::string mainBundleName);
    // The main bundle's manifest object, read once and kept.
    [[nodiscard]] FutureWithProgress<MainManifest> getMainManifest();
    // The main bundle file loaded as a bundle (null when its bytes are none).
    [[nodiscard]] FutureWithProgress<std::shared_ptr<Platform::AssetBundle>> loadMainBundle();
    // The parsed "<bundleName>.manifest", its bundleName set.
    [[nodiscard]] FutureWithProgress<AssetManifest> getManifest(const std::string& bundleName);

    // The bundle's asset file hash. Throws KeyNotFoundException for a bundle
    // without parsed manifest.
    [[nodiscard]] Platform::Hash128 getHash(const std::string& bundleName) const;
    // Every direct and indirect dependency of the bundle, as the main
    // manifest lists them. Throws InvalidOperationException before the main
    // manifest is read.
    [[nodiscard]] std::vector<std::string> getAllDependencies(const std::string& bundleName) const;

    // Full asset path, as a text manifest lists it, to its bundle: bundles in
    // the main manifest's order, assets in their manifest's order.
    [[nodiscard]] const Index& assetPath2BundleDict() const noexcept { return assetPath2BundleDict_; }
    void setAssetPath2BundleDict(Index index) { assetPath2BundleDict_ = std::move(index); }
    [[nodiscard]] const tsl::ordered_map<std::string, AssetManifest>& manifests() const noexcept { return manifests_; }
    [[nodiscard]] const MainManifest& mainManifest() const noexcept { return mainManifest_; }

    // Throws KeyNotFoundException for a bundle without version entry.
    [[nodiscard]] std::int32_t getAssetBundleVersion(const std::string& bundleName) const;
    [[nodiscard]] std::vector<std::string> getAllAssetBundleNames() const;
    // Adds 1 to each bundle's version. Throws KeyNotFoundException for one
    // without entry (the earlier ones stay counted).
    void updateAssetBundleVersions(const std::vector<std::string>& bundleNames);

private:
    tsl::ordered_map<std::string, AssetManifest> manifests_;
    MainManifest mainManifest_;
    tsl::ordered_map<std::string, std::int32_t> bundleVersions_;
    std::shared_ptr<LumEngine::IO::IAssetStorage> assetStorage_;
    std::string mainBundleName_;
    Index assetPath2BundleDict_;
};

}  // namespace LumHost::loader
