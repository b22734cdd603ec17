#include "framework/host/bundle/AssetBundleLoader.h"

#include <exception>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/bundle/EngineRequest.h"
#include "framework/host/storage/StoragePath.h"
#include "platform/Engine.h"
#include "platform/bundles/AssetBundleCreateRequest.h"
#include "platform/bundles/AssetBundleRequest.h"
#include "platform/bundles/Crc32.h"

namespace LumHost::loader {

using LumEngine::LogUtil;
using LumEngine::LumException;
using LumEngine::concurrent::FuturesWithProgress;
using LumEngine::concurrent::PromiseWithProgress;
using LumEngine::concurrent::Validation;

namespace {

std::shared_ptr<AssetBundleLoader>& slot() {
    static LumEngine::NoDestructor<std::shared_ptr<AssetBundleLoader>> instance;
    return *instance;
}

[[nodiscard]] std::string_view lastComponentOf(std::string_view path) noexcept {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

[[nodiscard]] std::string withoutExtension(const std::string& path) {
    const std::string_view last = lastComponentOf(path);
    const auto dot = last.rfind('.');
    if (dot == std::string_view::npos) return path;
    return path.substr(0, path.size() - (last.size() - dot));
}

[[nodiscard]] std::string doesNotExist(const std::string& assetPath) {
    return fmt::format("Asset \"{0}\" does not exist.", assetPath);
}

}  // namespace

std::shared_ptr<AssetBundleLoader> AssetBundleLoader::instance() {
    auto& current = slot();
    if (!current) current = std::make_shared<AssetBundleLoader>(Token{});
    return current;
}

void AssetBundleLoader::resetForTests() { slot().reset(); }

void AssetBundleLoader::initAssetManifest(const AssetManifestLoader& manifestLoader) {
    assetManifest_ = {};
    assetBundleVersions_ = {};
    assetBundleDependencies_ = {};
    assetBundleCrcs_ = {};
    for (const auto& [name, manifest] : manifestLoader.manifests()) assetBundleCrcs_[name] = manifest.crc;
    for (const auto& [fullPath, bundle] : manifestLoader.assetPath2BundleDict()) {
        const std::string key = withoutExtension(fullPath);
        AssetManifestItem item{fullPath, withoutExtension(std::string(lastComponentOf(fullPath))), bundle};
        if (const auto taken = assetManifest_.find(key); taken == assetManifest_.end()) {
            assetManifest_.emplace(key, std::move(item));
        } else {
            LogUtil::logWarning("Asset duplicated!");
            LogUtil::logWarning(fullPath);
            LogUtil::logWarning(taken->second.toString());
            const AssetManifestItem existing = taken->second;
            assetManifest_.emplace(existing.assetPath, existing);
            assetManifest_.emplace(fullPath, std::move(item));
        }
        if (!assetBundleVersions_.contains(bundle))
            assetBundleVersions_.emplace(bundle, AssetBundleVersionItem{manifestLoader.getHash(bundle), -1});
        if (!assetBundleDependencies_.contains(bundle))
            assetBundleDependencies_.emplace(bundle, manifestLoader.getAllDependencies(bundle));
    }
}

AssetBundleLoader::FutureWithProgress<bool> AssetBundleLoader::initialize(
    std::shared_ptr<LumEngine::IO::ICacheStorage> cacheStorage, std::string assetUrl,
    std::optional<std::vector<std::string>> minRequiedBundles) {
    cacheStorage_ = std::move(cacheStorage);
    assetPath_ = std::move(assetUrl);
    LogUtil::log(fmt::format("Asset path: {0}", assetPath_));
    if (!minRequiedBundles || minRequiedBundles->empty()) {
        initialized_ = true;
        return FuturesWithProgress::success(true);
    }
    LogUtil::log("Download start");
    std::vector<FutureWithProgress<BundlePtr>> loads;
    for (const auto& name : *minRequiedBundles) loads.push_back(loadBundle(name));
    const std::weak_ptr<AssetBundleLoader> weak = weak_from_this();
    return FuturesWithProgress::sequence(loads).map([weak](const std::vector<BundlePtr>&) {
        if (const auto self = weak.lock()) self->initialized_ = true;
        return true;
    });
}

std::string AssetBundleLoader::getFullBundlePath(const std::string& bundleName) const {
    LumEngine::IO::StoragePath::check(bundleName, "");
    return (std::filesystem::path(assetPath_) / bundleName).string();
}

std::optional<std::string> AssetBundleLoader::getBundleVersion(const std::string& bundleName) const {
    const auto it = assetBundleVersions_.find(bundleName);
    if (it == assetBundleVersions_.end()) return std::nullopt;
    std::string text;
    if (it->second.hash.isValid()) text = it->second.hash.toString();
    if (it->second.version >= 0) text += "." + std::to_string(it->second.version);
    return text;
}

std::optional<std::uint32_t> AssetBundleLoader::crcOf(const std::string& bundleName) const {
    const auto it = assetBundleCrcs_.find(bundleName);
    return it == assetBundleCrcs_.end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
}

AssetBundleLoader::FutureWithProgress<AssetBundleLoader::BundlePtr> AssetBundleLoader::loadBundle(
    const std::string& bundleName) {
    if (const auto it = loadAssetBundleFutures_.find(bundleName);
        it != loadAssetBundleFutures_.end() && !it->second.isFailure())
        return it->second;
    LogUtil::log(fmt::format("Loading new bundle: {0}", bundleName));
    std::string path;
    try {
        path = getFullBundlePath(bundleName);
    } catch (const LumEngine::InvalidArgumentException&) {
        return FuturesWithProgress::failure<BundlePtr>(std::current_exception());
    }
    const std::weak_ptr<AssetBundleLoader> weak = weak_from_this();
    auto load = getBundle(path, getBundleVersion(bundleName).value_or(""), crcOf(bundleName))
                    .flatmap([weak, bundleName](const BundlePtr& bundle) {
                        LogUtil::log("Load bundle finished.");
                        if (!bundle) {
                            const std::string message = fmt::format("Bundle NOT found: {0}", bundleName);
                            LogUtil::logError(message);
                            return FuturesWithProgress::failure<BundlePtr>(message);
                        }
                        LogUtil::log(fmt::format("Return loaded bundle: {0}", bundleName));
                        if (const auto self = weak.lock()) self->assetBundles_[bundleName] = bundle;
                        return FuturesWithProgress::success(bundle);
                    });
    loadAssetBundleFutures_.insert_or_assign(bundleName, load);
    return load;
}

AssetBundleLoader::FutureWithProgress<AssetBundleLoader::BundlePtr> AssetBundleLoader::getBundle(
    const std::string& path, const std::string& version, std::optional<std::uint32_t> expectedCrc) {
    const PromiseWithProgress<BundlePtr> promise;
    if (!cacheStorage_) {
        promise.reject(LumEngine::InvalidOperationException("The bundle loader has no cache storage"));
        return promise.futureWithProgress();
    }
    cacheStorage_->getFile(path, version, expectedCrc)
        .onComplete([promise, path, expectedCrc](const Validation<LumEngine::IO::GetResult>& result) {
            if (result.hasException()) return promise.reject(result.exception());
            promise.completeWith(result.value().file.flatmap([path, expectedCrc](const LumEngine::IO::Bytes& bytes) {
                if (expectedCrc) {
                    if (const std::uint32_t crc = Platform::crc32Of(bytes); crc != *expectedCrc)
                        throw LumException(fmt::format("Bundle file {0} fails its CRC check: {1} expected, {2} found",
                                                       path, *expectedCrc, crc));
                }
                return awaitEngineRequest<BundlePtr>([&bytes] { return Platform::AssetBundle::loadFromMemoryAsync(bytes); },
                                                     [](const Platform::AssetBundleCreateRequest& request) {
                                                         return request.assetBundle();
                                                     });
            }));
        });
    return promise.futureWithProgress();
}

bool AssetBundleLoader::isBundleLoaded(const std::string& bundleName) const { return assetBundles_.contains(bundleName); }

std::string AssetBundleLoader::getBundleName(const std::string& assetPath) const {
    const auto it = assetManifest_.find(assetPath);
    if (it != assetManifest_.end()) return it->second.assetBundle;
    LogUtil::logError(doesNotExist(assetPath));
    return "";
}

const std::vector<std::string>& AssetBundleLoader::getDependencies(const std::string& bundleName) const {
    const auto it = assetBundleDependencies_.find(bundleName);
    if (it == assetBundleDependencies_.end())
        throw LumEngine::KeyNotFoundException("The bundle " + bundleName + " is not indexed");
    return it->second;
}

AssetBundleLoader::FutureWithProgress<bool> AssetBundleLoader::loadAllRequiredBundles(const std::string& assetPath) {
    const auto it = assetManifest_.find(assetPath);
    if (it == assetManifest_.end()) return FuturesWithProgress::failure<bool>(doesNotExist(assetPath));
    std::vector<std::string> bundles{it->second.assetBundle};
    for (const auto& dependency : getDependencies(it->second.assetBundle)) bundles.push_back(dependency);
    std::vector<FutureWithProgress<bool>> loads;
    for (const auto& name : bundles) {
        loads.push_back(isBundleLoaded(name) ? FuturesWithProgress::success(true)
                                             : loadBundle(name).map([](const BundlePtr&) { return true; }));
    }
    return FuturesWithProgress::sequence(loads).map([](const std::vector<bool>&) { return true; });
}

AssetBundleLoader::FutureWithProgress<AssetBundleLoader::ObjectPtr> AssetBundleLoader::loadObjectAsync(
    const std::string& assetPath, bool cacheBundle) {
    const std::weak_ptr<AssetBundleLoader> weak = weak_from_this();
    return loadAllRequiredBundles(assetPath)
        .flatmap([weak, assetPath](bool) {
            const auto self = weak.lock();
            if (!self) throw LumEngine::InvalidOperationException("The bundle loader is gone");
            const std::string bundleName = self->getBundleName(assetPath);
            const auto bundle = self->assetBundles_.find(bundleName);
            const AssetManifestItem item = self->assetManifest_.at(assetPath);
            const BundlePtr loaded = bundle == self->assetBundles_.end() ? nullptr : bundle->second;
            return awaitEngineRequest<ObjectPtr>(
                [loaded, item] {
                    if (!loaded) throw LumException("The bundle " + item.assetBundle + " is not loaded");
                    return loaded->loadAssetAsync(item.assetPath);
                },
                [](const Platform::AssetBundleRequest& request) { return request.asset(); });
        })
        .map([weak, assetPath, cacheBundle](const ObjectPtr& asset) {
            if (cacheBundle) return asset;
            if (const auto self = weak.lock()) self->unloadBundle(self->getBundleName(assetPath), true);
            return asset;
        });
}

AssetBundleLoader::FutureWithProgress<bool> AssetBundleLoader::loadSceneAsync(const std::string& scenePath,
                                                                            Platform::LoadSceneMode mode,
                                                                            bool cacheBundle) {
    const std::weak_ptr<AssetBundleLoader> weak = weak_from_this();
    const std::string sceneName = withoutExtension(std::string(lastComponentOf(scenePath)));
    return loadAllRequiredBundles(scenePath)
        .flatmap([sceneName, mode](bool) { return loadEngineScene(sceneName, mode); })
        .map([weak, scenePath, cacheBundle](bool loaded) {
            if (cacheBundle) return loaded;
            if (const auto self = weak.lock()) self->_unloadBundle(self->getBundleName(scenePath));
            return loaded;
        });
}

void AssetBundleLoader::_unloadBundle(const std::string& bundleName) {
    if (const auto it = assetBundles_.find(bundleName); it != assetBundles_.end()) {
        it->second->unload(false);
        assetBundles_.erase(it);
    }
    loadAssetBundleFutures_.erase(bundleName);
    LogUtil::log(fmt::format("Bundle unloaded: {0}", bundleName));
}

void AssetBundleLoader::unloadBundle(const std::string& bundleName, bool unloadDependencies) {
    _unloadBundle(bundleName);
    if (!unloadDependencies) return;
    const auto it = assetBundleDependencies_.find(bundleName);
    if (it == assetBundleDependencies_.end()) return;
    for (const auto& dependency : it->second) _unloadBundle(dependency);
}

void AssetBundleLoader::flush() {
    for (const auto& [name, bundle] : assetBundles_) bundle->unload(false);
    assetBundles_.clear();
    // Assets are shared objects here: whatever nothing holds is already gone.
    loadAssetBundleFutures_.clear();
    LogUtil::log("All bundles unloaded");
}

void AssetBundleLoader::addPrefetchBundles(const std::vector<std::string>& bundleNames) {
    if (!cacheStorage_ || cacheStorage_->cacheFull() || bundleNames.empty()) return;
    for (const auto& name : bundleNames) prefetchBundle(name);
}

void AssetBundleLoader::prefetchBundle(const std::string& bundleName) {
    const auto version = getBundleVersion(bundleName);
    if (!version) {
        LogUtil::logWarning(fmt::format("Asset bundle does not exist: {0}", bundleName));
        return;
    }
    if (!cacheStorage_) return;
    LogUtil::log(fmt::format("Start prefetch bundle: {0}", bundleName));
    cacheStorage_->prefetch(getFullBundlePath(bundleName), *version, crcOf(bundleName));
}

}  // namespace LumHost::loader
