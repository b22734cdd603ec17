#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/host/bundle/AssetManifestItem.h"
#include "framework/host/bundle/AssetManifestLoader.h"
#include "framework/host/storage/ICacheStorage.h"
#include "platform/Object.h"
#include "platform/SceneManager.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/Hash128.h"

namespace LumHost::loader {

// The singleton that loads assets and scenes out of asset bundles by asset
// path. Its tables come from a finished manifest loader; bundle files come
// through a cache storage and are checked against their manifest's CRC-32
// before they are loaded. One load future per bundle, so a bundle is fetched
// once however many assets ask for it; a failed one is fetched again on the
// next request. Main thread only.
class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
    struct Token {};

public:
    using AssetManifestItem = loader::AssetManifestItem;
    using AssetManifestData = loader::AssetManifestData;
    using BundlePtr = std::shared_ptr<Platform::AssetBundle>;
    using ObjectPtr = std::shared_ptr<Platform::Object>;
    template <class T>
    using FutureWithProgress = LumEngine::concurrent::FutureWithProgress<T>;

    struct AssetBundleVersionItem {
        Platform::Hash128 hash;
        std::int32_t version = -1;
    };

    // The one loader, made on first use.
    [[nodiscard]] static std::shared_ptr<AssetBundleLoader> instance();
    // Test only: forgets the instance.
    static void resetForTests();

    explicit AssetBundleLoader(Token) {}

    // True once the required bundles are loaded.
    [[nodiscard]] bool initialized() const noexcept { return initialized_; }
    void setInitialized(bool value) noexcept { initialized_ = value; }

    // Builds the asset index (keyed by the path without extension, and by the
    // full path for assets whose extension-less path was taken), each indexed
    // bundle's hash and dependencies, and each bundle's CRC-32.
    void initAssetManifest(const AssetManifestLoader& manifestLoader);
    // Keeps the storage and bundle location, loads the required bundles, and
    // resolves true (setting `initialized`) once all are loaded; with no
    // bundles at once.
    [[nodiscard]] FutureWithProgress<bool> initialize(std::shared_ptr<LumEngine::IO::ICacheStorage> cacheStorage,
                                                      std::string assetUrl,
                                                      std::optional<std::vector<std::string>> minRequiedBundles);

    // The bundle location joined with the name. Throws
    // InvalidArgumentException for a name that is absolute or has a ".."
    // component (names come from the manifests).
    [[nodiscard]] std::string getFullBundlePath(const std::string& bundleName) const;
    // The hash text, with "." and the version when that is 0 or more;
    // nothing for a bundle without version entry.
    [[nodiscard]] std::optional<std::string> getBundleVersion(const std::string& bundleName) const;
    // The bundle's load, shared while pending or loaded.
    [[nodiscard]] FutureWithProgress<BundlePtr> loadBundle(const std::string& bundleName);
    // A bundle loaded from the storage's bytes; null when they are no
    // bundle. Bytes that miss expectedCrc fail it.
    [[nodiscard]] FutureWithProgress<BundlePtr> getBundle(const std::string& path, const std::string& version,
                                                          std::optional<std::uint32_t> expectedCrc);
    [[nodiscard]] bool isBundleLoaded(const std::string& bundleName) const;
    // The bundle holding the indexed asset; "" after logging the error
    // "Asset \"{0}\" does not exist.".
    [[nodiscard]] std::string getBundleName(const std::string& assetPath) const;
    // Every dependency of an indexed bundle. Throws KeyNotFoundException.
    [[nodiscard]] const std::vector<std::string>& getDependencies(const std::string& bundleName) const;
    // True once the asset's bundle and all its dependencies are loaded (all
    // started at once).
    [[nodiscard]] FutureWithProgress<bool> loadAllRequiredBundles(const std::string& assetPath);

    // The asset at the indexed path (without extension, or a full path) as
    // T; null when its bundle has none of that name or it is no T. Without
    // cacheBundle its bundle and the dependencies are unloaded afterwards.
    template <class T>
    [[nodiscard]] FutureWithProgress<std::shared_ptr<T>> loadAssetAsync(const std::string& assetPath, bool cacheBundle) {
        return loadObjectAsync(assetPath, cacheBundle).map([](const ObjectPtr& asset) {
            return std::dynamic_pointer_cast<T>(asset);
        });
    }
    [[nodiscard]] FutureWithProgress<ObjectPtr> loadObjectAsync(const std::string& assetPath, bool cacheBundle);
    // Loads the scene named by the path's file name without extension once
    // its bundles are loaded; fails when the engine cannot load it. Without
    // cacheBundle only the scene's own bundle is unloaded afterwards.
    [[nodiscard]] FutureWithProgress<bool> loadSceneAsync(const std::string& scenePath, Platform::LoadSceneMode mode,
                                                          bool cacheBundle);

    // Unloads the bundle (keeping what was loaded from it) and forgets its load.
    void _unloadBundle(const std::string& bundleName);
    void unloadBundle(const std::string& bundleName, bool unloadDependencies);
    // Unloads every bundle and forgets every load; the tables stay.
    void flush();

    void addPrefetchBundles(const std::vector<std::string>& bundleNames);
    void prefetchBundle(const std::string& bundleName);

    [[nodiscard]] const tsl::ordered_map<std::string, AssetManifestItem>& assetManifest() const noexcept {
        return assetManifest_;
    }
    [[nodiscard]] const std::map<std::string, BundlePtr>& assetBundles() const noexcept { return assetBundles_; }
    [[nodiscard]] const std::string& assetPath() const noexcept { return assetPath_; }

private:
    [[nodiscard]] std::optional<std::uint32_t> crcOf(const std::string& bundleName) const;

    tsl::ordered_map<std::string, AssetManifestItem> assetManifest_;
    std::map<std::string, AssetBundleVersionItem> assetBundleVersions_;
    std::map<std::string, std::vector<std::string>> assetBundleDependencies_;
    std::map<std::string, std::uint32_t> assetBundleCrcs_;
    std::map<std::string, BundlePtr> assetBundles_;
    std::map<std::string, FutureWithProgress<BundlePtr>> loadAssetBundleFutures_;
    std::shared_ptr<LumEngine::IO::ICacheStorage> cacheStorage_;
    std::string assetPath_;
    bool initialized_ = false;
};

}  // namespace LumHost::loader
