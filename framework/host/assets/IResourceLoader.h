/*
 * Defines the abstract surface for checking, downloading and loading assets out of bundles, so
 * callers need not know the concrete loader. Checks, downloads and asynchronous loads answer
 * through futures, while the other loads return the object directly. Assets come back as the base
 * object type, because virtual methods cannot be templates; typed forms have to convert the
 * result.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/assets/CacheStatus.h"
#include "framework/host/assets/DependencyOption.h"
#include "platform/Object.h"

namespace LumHost::Assets {

// A loader of assets by name out of downloaded bundles (ResourceLoader).
// Typed forms are the implementation's templates over these.
class IResourceLoader {
public:
    using ObjectPtr = std::shared_ptr<Platform::Object>;
    // (bundle name, bytes so far, total bytes; 0 when unknown)
    using ProgressListener = LumEngine::concurrent::Procedure<const std::string&, std::uint64_t, std::uint64_t>;

    virtual ~IResourceLoader() = default;

    virtual void setMinimumRequiredAssets(const std::vector<std::string>& bundleNames) = 0;
    virtual void registerOnProgress(ProgressListener listener) = 0;
    // Takes no argument, so a caller cannot choose which listener to remove.
    virtual void unregisterOnProgress() = 0;
    // The strings are taken by value, so an implementation can keep them for asynchronous work
    // after the caller's own strings are gone.
    [[nodiscard]] virtual LumEngine::concurrent::Future<bool> initAndCheckAssets(std::string assetUrl,
                                                                                 std::string mainBundleName,
                                                                                 bool keepOnlyMostRecent,
                                                                                 DependencyOption option) = 0;
    [[nodiscard]] virtual LumEngine::concurrent::Future<bool> beginDownload() = 0;
    [[nodiscard]] virtual ObjectPtr loadAsset(const std::string& assetName) = 0;
    [[nodiscard]] virtual ObjectPtr fromSpecificBundle(const std::string& bundleName, const std::string& assetName) = 0;
    [[nodiscard]] virtual LumEngine::concurrent::Future<ObjectPtr> loadAssetAsync(const std::string& assetName) = 0;
    // Needs a CacheStatus variable from the caller; a temporary does not bind to this reference.
    [[nodiscard]] virtual LumEngine::concurrent::Future<ObjectPtr> loadAssetAsync(const std::string& assetName,
                                                                                  CacheStatus& status) = 0;
};

}  // namespace LumHost::Assets
