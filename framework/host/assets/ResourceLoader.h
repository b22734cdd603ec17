#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/host/assets/IResourceLoader.h"
#include "framework/host/assets/ResourceCache.h"

namespace LumHost::Assets {

// Loads assets by name out of the downloader's bundles, downloading the
// missing ones first; counts the downloads it started and fires
// onDownloadStart when the first begins and onAllDownloadsCompleted when the
// last ends. Main thread only.
class ResourceLoader : public ResourceCache, public IResourceLoader {
    struct Token {};

public:
    using ProgressListener = IResourceLoader::ProgressListener;
    using ObjectPtr = IResourceLoader::ObjectPtr;
    template <class T>
    using Future = ResourceDownloaderBase::Future<T>;

    [[nodiscard]] static std::shared_ptr<ResourceLoader> create();
    explicit ResourceLoader(Token);

    void setMinimumRequiredAssets(const std::vector<std::string>& bundleNames) override {
        ResourceDownloaderBase::setMinimumRequiredAssets(bundleNames);
    }
    void registerOnProgress(ProgressListener listener) override {
        ResourceDownloaderBase::registerOnProgress(std::move(listener));
    }
    void unregisterOnProgress() override { ResourceDownloaderBase::unregisterOnProgress(); }
    // Sets the dependency option (checked unless DONT_GET_DEPENDENCIES), then
    // initializes the downloader.
    [[nodiscard]] Future<bool> initAndCheckAssets(std::string assetUrl, std::string mainBundleName,
                                                  bool keepOnlyMostRecent, DependencyOption option) override;
    using ResourceDownloaderBase::initAndCheckAssets;
    [[nodiscard]] Future<bool> beginDownload() override { return ResourceDownloaderBase::beginDownload(); }

    // The asset of that name from the loaded bundle that holds it; null when
    // the bundle is not loaded or has none. Throws InvalidOperationException
    // for an asset no manifest lists.
    [[nodiscard]] ObjectPtr loadAsset(const std::string& assetName) override;
    template <std::derived_from<Platform::Object> T>
    [[nodiscard]] std::shared_ptr<T> loadAsset(const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(loadAsset(assetName));
    }
    // The named asset from the given loaded bundle; null when it is not loaded.
    [[nodiscard]] ObjectPtr fromSpecificBundle(const std::string& bundleName, const std::string& assetName) override;
    template <std::derived_from<Platform::Object> T>
    [[nodiscard]] std::shared_ptr<T> fromSpecificBundle(const std::string& bundleName, const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(fromSpecificBundle(bundleName, assetName));
    }
    // The asset once its bundles are there, downloading what is missing;
    // status tells what was found. Fails with the download's error.
    [[nodiscard]] Future<ObjectPtr> loadAssetAsync(const std::string& assetName, CacheStatus& status) override;
    [[nodiscard]] Future<ObjectPtr> loadAssetAsync(const std::string& assetName) override;
    template <std::derived_from<Platform::Object> T>
    [[nodiscard]] Future<std::shared_ptr<T>> loadAssetAsync(const std::string& assetName, CacheStatus& status) {
        return loadAssetAsync(assetName, status).map([](const ObjectPtr& asset) {
            return std::dynamic_pointer_cast<T>(asset);
        });
    }

    LumEngine::concurrent::SmartEvent<>& onDownloadStart() noexcept { return onDownloadStart_; }
    LumEngine::concurrent::SmartEvent<>& onAllDownloadsCompleted() noexcept { return onAllDownloadsCompleted_; }
    [[nodiscard]] std::int32_t counter() const noexcept { return counter_; }

private:
    LumEngine::concurrent::SmartEvent<> onDownloadStart_;
    LumEngine::concurrent::SmartEvent<> onAllDownloadsCompleted_;
    std::int32_t counter_ = 0;
};

}  // namespace LumHost::Assets
