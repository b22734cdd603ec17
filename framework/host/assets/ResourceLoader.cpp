#include "framework/host/assets/ResourceLoader.h"

#include <utility>

#include "framework/foundation/concurrent/Promise.h"

namespace LumHost::Assets {

using LumEngine::concurrent::Promise;
using LumEngine::concurrent::Validation;

std::shared_ptr<ResourceLoader> ResourceLoader::create() { return std::make_shared<ResourceLoader>(Token{}); }

ResourceLoader::ResourceLoader(Token) {}

ResourceLoader::Future<bool> ResourceLoader::initAndCheckAssets(std::string assetUrl, std::string mainBundleName,
                                                               bool keepOnlyMostRecent, DependencyOption option) {
    setDependencyOption(option);
    return ResourceDownloaderBase::initAndCheckAssets(std::move(assetUrl), std::move(mainBundleName),
                                                      keepOnlyMostRecent);
}

IResourceLoader::ObjectPtr ResourceLoader::loadAsset(const std::string& assetName) {
    return fromSpecificBundle(getBundleNameByName(assetName), assetName);
}

IResourceLoader::ObjectPtr ResourceLoader::fromSpecificBundle(const std::string& bundleName,
                                                              const std::string& assetName) {
    const auto it = assetBundles().find(bundleName);
    if (it == assetBundles().end() || it->second->isUnloaded()) return nullptr;
    return it->second->loadAsset(assetName);
}

ResourceLoader::Future<IResourceLoader::ObjectPtr> ResourceLoader::loadAssetAsync(const std::string& assetName) {
    CacheStatus ignored{};
    return loadAssetAsync(assetName, ignored);
}

ResourceLoader::Future<IResourceLoader::ObjectPtr> ResourceLoader::loadAssetAsync(const std::string& assetName,
                                                                                  CacheStatus& status) {
    status = checkCacheByAsset(assetName);
    const Promise<ObjectPtr> promise;
    if (status == CacheStatus::LOADED) {
        promise.resolve(loadAsset(assetName));
        return promise.future();
    }
    const auto self = std::static_pointer_cast<ResourceLoader>(shared_from_this());
    const bool counted = status != CacheStatus::UP_TO_DATE;
    if (counted && counter_++ == 0) onDownloadStart_.fire();
    downloadMissingBundle(assetName).onComplete([self, promise, assetName, counted](const Validation<bool>& done) {
        if (done.hasException()) {
            promise.reject(done.exception());
        } else {
            promise.resolve(self->loadAsset(assetName));
        }
        if (counted && --self->counter_ == 0) self->onAllDownloadsCompleted_.fire();
    });
    return promise.future();
}

}  // namespace LumHost::Assets
