#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/host/assets/CacheStatus.h"
#include "framework/host/assets/DependencyOption.h"
#include "framework/host/assets/ResourceDownloaderBase.h"

namespace LumHost::Assets {

// The downloader's view of what is where: whether the bundle of an asset is
// loaded, cached at its manifest's version, outdated or missing, and the
// download of what is missing, with the dependencies its option asks for.
class ResourceCache : public ResourceDownloaderBase {
public:
    // Whether the bundle holding the asset is loaded. Throw
    // InvalidOperationException "No record of asset \"{0}\" in manifests!"
    // for an asset no manifest lists.
    [[nodiscard]] bool hasAssetbundleByName(const std::string& assetName) const;
    [[nodiscard]] bool hasAssetbundleByPath(const std::string& assetPath) const;
    // The bundle holding the asset. Throw InvalidOperationException "Asset
    // does not exist!".
    [[nodiscard]] std::string getBundleNameByName(const std::string& assetName) const;
    [[nodiscard]] std::string getBundleNameByPath(const std::string& assetPath) const;
    // The direct or all dependencies, as the option says. Throws
    // InvalidOperationException for DONT_GET_DEPENDENCIES.
    [[nodiscard]] std::vector<std::string> getDependencies(const std::string& bundleName) const;

    [[nodiscard]] CacheStatus checkCacheByBundle(const std::string& bundleName) const;
    // The worst status of the list (its lowest bit); 0 for an empty list.
    [[nodiscard]] CacheStatus checkCacheByBundle(const std::vector<std::string>& bundleNames) const;
    // The status of the asset's bundle, with its dependencies when they are checked.
    [[nodiscard]] CacheStatus checkCacheByAsset(const std::string& assetName) const;

    [[nodiscard]] bool isBundleLoaded(const std::string& bundleName) const;
    [[nodiscard]] bool isAssetLoaded(const std::string& assetName) const;

    // Downloads the asset's bundle and, when checked, its dependencies that
    // are not loaded.
    [[nodiscard]] Future<bool> downloadMissingBundle(const std::string& assetName);
    [[nodiscard]] Future<bool> downloadMissingBundles(std::deque<std::string> bundleNames);

    [[nodiscard]] bool checkDependencies() const noexcept { return dependencyOption_ != DependencyOption::DONT_GET_DEPENDENCIES; }
    [[nodiscard]] DependencyOption dependencyOption() const noexcept { return dependencyOption_; }

protected:
    ResourceCache() = default;
    void setDependencyOption(DependencyOption option) noexcept { dependencyOption_ = option; }

private:
    DependencyOption dependencyOption_ = DependencyOption::DONT_GET_DEPENDENCIES;
};

}  // namespace LumHost::Assets
