/*
 * Answers which bundle holds an asset, whether that bundle is loaded, cached or outdated, and
 * which bundles still have to be downloaded for it. Queries by asset first go through the name or
 * path index to a bundle name, then add dependencies as the dependency option allows, and end in a
 * check or a download by bundle. An asset absent from the index raises InvalidOperationException
 * instead of counting as missing from the cache.
 */
#include "framework/host/assets/ResourceCache.h"

#include <utility>

#include "framework/foundation/LumException.h"
#include "platform/Engine.h"
#include "platform/bundles/BundleCache.h"

namespace LumHost::Assets {

using LumEngine::InvalidOperationException;

namespace {

// Returns a reference into the index, valid only while that entry exists; the public getters
// return copies.
[[nodiscard]] const std::string& bundleOf(const std::map<std::string, std::string>& index, const std::string& key,
                                          const char* missing) {
    const auto it = index.find(key);
    if (it == index.end()) throw InvalidOperationException(missing);
    return it->second;
}

[[nodiscard]] std::string noRecord(const std::string& key) {
    return "No record of asset \"" + key + "\" in manifests!";
}

}  // namespace

// False means the asset is known but its bundle is not loaded; an unknown name throws.
bool ResourceCache::hasAssetbundleByName(const std::string& assetName) const {
    const auto it = assetName2BundleDict().find(assetName);
    if (it == assetName2BundleDict().end()) throw InvalidOperationException(noRecord(assetName));
    return isBundleLoaded(it->second);
}

bool ResourceCache::hasAssetbundleByPath(const std::string& assetPath) const {
    const auto it = assetPath2BundleDict().find(assetPath);
    if (it == assetPath2BundleDict().end()) throw InvalidOperationException(noRecord(assetPath));
    return isBundleLoaded(it->second);
}

std::string ResourceCache::getBundleNameByName(const std::string& assetName) const {
    return bundleOf(assetName2BundleDict(), assetName, "Asset does not exist!");
}

std::string ResourceCache::getBundleNameByPath(const std::string& assetPath) const {
    return bundleOf(assetPath2BundleDict(), assetPath, "Asset does not exist!");
}

std::vector<std::string> ResourceCache::getDependencies(const std::string& bundleName) const {
    switch (dependencyOption_) {
        case DependencyOption::DONT_GET_DEPENDENCIES:
            throw InvalidOperationException(
                "Why are you getting dependencies if dependency option is set to DONT_GET_DEPENDENCIES??");
        case DependencyOption::DIRECT_DEPENDENCIES_ONLY:
            // Without a main manifest the bundle is treated as having no dependencies.
            return mainManifest() ? mainManifest()->getDirectDependencies(bundleName) : std::vector<std::string>{};
        case DependencyOption::RECURSIVE_DEPENDENCIES:
            return mainManifest() ? mainManifest()->getAllDependencies(bundleName) : std::vector<std::string>{};
    }
    // Reached only if the option holds a value outside the three enumerators.
    throw InvalidOperationException("This code shouldn't be reached");
}

CacheStatus ResourceCache::checkCacheByBundle(const std::string& bundleName) const {
    // Tested first, so a loaded bundle reports LOADED whatever the cached versions or the manifest
    // say.
    if (isBundleLoaded(bundleName)) return CacheStatus::LOADED;
    std::vector<Platform::Hash128> versions;
    try {
        versions = Platform::BundleCache::of(Platform::Engine::current().device()).getCachedVersions(bundleName);
    } catch (const Platform::EngineException&) {
        return CacheStatus::BUNDLE_MISSING;  // a name the cache refuses is never cached
    }
    if (versions.empty()) return CacheStatus::BUNDLE_MISSING;
    const auto manifest = manifests().find(bundleName);
    // Only the first version listed is compared with the manifest's hash. A cached bundle without
    // a manifest entry also counts as OUTDATED.
    const bool current = manifest != manifests().end() && versions.front().toString() == manifest->second.assetFileHash;
    return current ? CacheStatus::UP_TO_DATE : CacheStatus::OUTDATED;
}

CacheStatus ResourceCache::checkCacheByBundle(const std::vector<std::string>& bundleNames) const {
    std::int32_t all = 0;
    for (const auto& name : bundleNames) all |= static_cast<std::int32_t>(checkCacheByBundle(name));
    // Keeps the lowest set bit, which is the worst status: LOADED (8) with OUTDATED (2) gives 10,
    // and 10 & -10 is 2, OUTDATED. An empty list gives 0, which is no enumerator.
    return static_cast<CacheStatus>(all & -all);
}

CacheStatus ResourceCache::checkCacheByAsset(const std::string& assetName) const {
    const std::string bundle = getBundleNameByName(assetName);
    // Has to come before getDependencies, which throws under DONT_GET_DEPENDENCIES.
    if (!checkDependencies()) return checkCacheByBundle(bundle);
    std::vector<std::string> list{bundle};
    for (auto& dependency : getDependencies(bundle)) list.push_back(std::move(dependency));
    return checkCacheByBundle(list);
}

bool ResourceCache::isBundleLoaded(const std::string& bundleName) const { return assetBundles().contains(bundleName); }

bool ResourceCache::isAssetLoaded(const std::string& assetName) const {
    return isBundleLoaded(getBundleNameByName(assetName));
}

ResourceCache::Future<bool> ResourceCache::downloadMissingBundle(const std::string& assetName) {
    const std::string bundle = getBundleNameByName(assetName);
    if (!checkDependencies()) return downloadBundle(bundle);
    std::deque<std::string> queue;
    // Only loaded bundles are left out; one that is cached but not loaded is still queued. If the
    // asset's bundle and one of its two dependencies are loaded, the queue holds just the other
    // dependency.
    if (!isBundleLoaded(bundle)) queue.push_back(bundle);
    for (auto& dependency : getDependencies(bundle))
        if (!isBundleLoaded(dependency)) queue.push_back(std::move(dependency));
    return downloadMultipleBundles(std::move(queue));
}

ResourceCache::Future<bool> ResourceCache::downloadMissingBundles(std::deque<std::string> bundleNames) {
    // Passes the names on unfiltered, unlike downloadMissingBundle, so bundles already loaded stay
    // in the queue.
    return downloadMultipleBundles(std::move(bundleNames));
}

}  // namespace LumHost::Assets
