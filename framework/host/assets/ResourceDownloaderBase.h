#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/bundle/AssetManifest.h"
#include "framework/host/storage/IAssetStorage.h"
#include "platform/Routine.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/bundles/Hash128.h"

namespace LumHost::Assets {

using AssetManifest = loader::AssetManifest;

// Downloads asset bundles from a base address into the device's versioned
// bundle cache: the main manifest and every text manifest first (a failed
// manifest download is tried again a few times, with growing delays on the
// shared scheduler), then bundles one at a time per batch, with byte
// progress, each checked against its manifest's CRC-32. Bundle names come
// from the manifests and must be relative names without "..". Logs through
// the engine's log. Main thread only.
class ResourceDownloaderBase : public std::enable_shared_from_this<ResourceDownloaderBase> {
public:
    using BundlePtr = std::shared_ptr<Platform::AssetBundle>;
    using MainManifest = std::shared_ptr<Platform::AssetBundleManifest>;
    using ProgressListener = LumEngine::concurrent::Procedure<const std::string&, std::uint64_t, std::uint64_t>;
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;

    // Manifest downloads made at most, and the wait before the first retry
    // (doubled for each further one).
    static constexpr int kManifestAttempts = 4;
    static constexpr float kFirstRetryDelay = 1.0f;

    ResourceDownloaderBase(const ResourceDownloaderBase&) = delete;
    ResourceDownloaderBase& operator=(const ResourceDownloaderBase&) = delete;
    virtual ~ResourceDownloaderBase() = default;

    // The one progress listener (bundle name, bytes so far, total bytes).
    virtual void registerOnProgress(ProgressListener listener) { downloadProgress_ = std::move(listener); }
    virtual void unregisterOnProgress() { downloadProgress_ = {}; }
    // The bundles `beginDownload` fetches, in order.
    virtual void setMinimumRequiredAssets(const std::vector<std::string>& bundleNames);
    // Reads the main manifest (once) and every text manifest and builds the
    // indexes; with keepOnlyMostRecent the cache keeps of each bundle only
    // the version its manifest names.
    [[nodiscard]] virtual Future<bool> initAndCheckAssets(std::string assetUrl, std::string mainBundleName,
                                                          bool keepOnlyMostRecent);
    // Downloads the minimum set, or every bundle of the manifests when none
    // was set. Throws InvalidOperationException "Begin download should not
    // be called more than once!" the second time.
    [[nodiscard]] virtual Future<bool> beginDownload();

    // One bundle, started at once; a download of that name already in flight
    // is shared.
    [[nodiscard]] Future<bool> downloadBundle(const std::string& bundleName);
    // The bundles one after another in queue order (those in flight are
    // shared); fails with the first failure in list order.
    [[nodiscard]] Future<bool> downloadMultipleBundles(std::deque<std::string> bundleNames);
    [[nodiscard]] Future<MainManifest> getMainManifest();
    // The parsed "<manifestName>.manifest", its bundleName set.
    [[nodiscard]] Future<AssetManifest> getManifest(const std::string& manifestName);
    // The bundle's manifest values. Throw KeyNotFoundException for a bundle
    // without manifest.
    [[nodiscard]] std::uint32_t getCrc(const std::string& bundleName) const;
    [[nodiscard]] Platform::Hash128 getHash(const std::string& bundleName) const;

    [[nodiscard]] const MainManifest& mainManifest() const noexcept { return mainManifest_; }
    [[nodiscard]] const tsl::ordered_map<std::string, AssetManifest>& manifests() const noexcept { return manifests_; }
    [[nodiscard]] const std::map<std::string, std::string>& assetName2BundleDict() const noexcept {
        return assetName2BundleDict_;
    }
    [[nodiscard]] const std::map<std::string, std::string>& assetPath2BundleDict() const noexcept {
        return assetPath2BundleDict_;
    }
    [[nodiscard]] const std::map<std::string, BundlePtr>& assetBundles() const noexcept { return assetBundles_; }
    [[nodiscard]] bool inited() const noexcept { return inited_; }
    [[nodiscard]] bool downloadBegan() const noexcept { return downloadBegan_; }

protected:
    ResourceDownloaderBase() = default;

    std::map<std::string, BundlePtr> assetBundles_;

private:
    using BundlePromise = LumEngine::concurrent::Promise<BundlePtr>;

    [[nodiscard]] std::string addressOf(const std::string& name) const;
    void fetchManifest(const std::string& manifestName, LumEngine::concurrent::Promise<AssetManifest> promise,
                       int attempt);
    void keep(const std::string& bundleName, const BundlePtr& bundle);
    void report(const std::string& bundleName, std::uint64_t bytes, std::uint64_t total) const;

    [[nodiscard]] static Platform::Routine manifestRoutine(std::string address,
                                                           LumEngine::concurrent::Promise<LumEngine::IO::Bytes> promise);
    [[nodiscard]] static Platform::Routine bundleRoutine(std::shared_ptr<ResourceDownloaderBase> self,
                                                         std::string bundleName, BundlePromise promise, bool caching);
    [[nodiscard]] static Platform::Routine queueRunner(std::deque<Platform::Routine> routines);

    MainManifest mainManifest_;
    tsl::ordered_map<std::string, AssetManifest> manifests_;
    std::map<std::string, std::string> assetName2BundleDict_;
    std::map<std::string, std::string> assetPath2BundleDict_;
    std::optional<std::deque<std::string>> minReq_;
    std::string assetPath_;
    std::string mainBundleName_;
    bool inited_ = false;
    bool downloadBegan_ = false;
    std::map<std::string, BundlePromise> activeDownloads_;
    ProgressListener downloadProgress_;
};

}  // namespace LumHost::Assets
