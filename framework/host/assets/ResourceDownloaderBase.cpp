#include "framework/host/assets/ResourceDownloaderBase.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/storage/StoragePath.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/bundles/AssetBundleWebRequest.h"
#include "platform/bundles/BundleCache.h"
#include "platform/web/WebRequest.h"

namespace LumHost::Assets {

using LumEngine::concurrent::Futures;
using LumEngine::concurrent::Promise;
using LumEngine::concurrent::Validation;
using Platform::Debug;

namespace {

[[nodiscard]] std::uint64_t contentLengthOf(const Platform::WebRequest& request) {
    const auto header = request.responseHeader("Content-Length");
    std::uint64_t total = 0;
    if (!header) return 0;
    const auto [end, error] = std::from_chars(header->data(), header->data() + header->size(), total);
    return error == std::errc() && end == header->data() + header->size() ? total : 0;
}

}  // namespace

void ResourceDownloaderBase::setMinimumRequiredAssets(const std::vector<std::string>& bundleNames) {
    minReq_.emplace(bundleNames.begin(), bundleNames.end());
}

std::string ResourceDownloaderBase::addressOf(const std::string& name) const {
    LumEngine::IO::StoragePath::check(name, "");
    return assetPath_ + name;
}

void ResourceDownloaderBase::report(const std::string& bundleName, std::uint64_t bytes, std::uint64_t total) const {
    if (downloadProgress_) downloadProgress_(bundleName, bytes, total);
}

ResourceDownloaderBase::Future<bool> ResourceDownloaderBase::initAndCheckAssets(std::string assetUrl,
                                                                                std::string mainBundleName,
                                                                                bool keepOnlyMostRecent) {
    assetPath_ = std::move(assetUrl);
    mainBundleName_ = std::move(mainBundleName);
    Debug::log("Checking for asset updates");
    const auto self = shared_from_this();
    return getMainManifest()
        .flatmap([self](const MainManifest& manifest) {
            self->mainManifest_ = manifest;
            std::vector<Future<AssetManifest>> parts;
            for (const auto& name : manifest->getAllAssetBundles()) parts.push_back(self->getManifest(name));
            return Futures::sequence(parts);
        })
        .map([self, keepOnlyMostRecent](const std::vector<AssetManifest>& parsed) {
            for (const auto& manifest : parsed) {
                self->manifests_.insert_or_assign(manifest.bundleName, manifest);
                for (const auto& name : manifest.assetNames) self->assetName2BundleDict_.emplace(name, manifest.bundleName);
                for (const auto& path : manifest.assetPaths) self->assetPath2BundleDict_.emplace(path, manifest.bundleName);
                if (!keepOnlyMostRecent) continue;
                try {
                    (void)Platform::BundleCache::of(Platform::Engine::current().device())
                        .clearOtherCachedVersions(manifest.bundleName, Platform::Hash128::parse(manifest.assetFileHash));
                } catch (const Platform::EngineException& e) {
                    Debug::logWarning(e.what());
                }
            }
            self->inited_ = true;
            return true;
        });
}

ResourceDownloaderBase::Future<bool> ResourceDownloaderBase::beginDownload() {
    if (downloadBegan_) throw LumEngine::InvalidOperationException("Begin download should not be called more than once!");
    downloadBegan_ = true;
    std::deque<std::string> queue;
    if (minReq_) {
        queue = std::exchange(*minReq_, {});
    } else {
        for (const auto& [name, manifest] : manifests_) queue.push_back(manifest.bundleName);
    }
    return downloadMultipleBundles(std::move(queue));
}

ResourceDownloaderBase::Future<ResourceDownloaderBase::MainManifest> ResourceDownloaderBase::getMainManifest() {
    if (mainManifest_) return Futures::success(mainManifest_);
    const BundlePromise promise;
    RoutineExecutor::instance()->execute(bundleRoutine(shared_from_this(), mainBundleName_, promise, false));
    return promise.future().map([](const BundlePtr& bundle) {
        auto manifest = bundle->loadAsset<Platform::AssetBundleManifest>(Platform::AssetBundleManifest::kAssetName);
        bundle->unload(false);
        if (!manifest) throw LumEngine::InvalidOperationException("The main bundle holds no bundle manifest");
        return manifest;
    });
}

ResourceDownloaderBase::Future<AssetManifest> ResourceDownloaderBase::getManifest(const std::string& manifestName) {
    const Promise<AssetManifest> promise;
    fetchManifest(manifestName, promise, 1);
    return promise.future();
}

void ResourceDownloaderBase::fetchManifest(const std::string& manifestName, Promise<AssetManifest> promise,
                                           int attempt) {
    const Promise<LumEngine::IO::Bytes> bytes;
    try {
        RoutineExecutor::instance()->execute(manifestRoutine(addressOf(manifestName) + ".manifest", bytes));
    } catch (const LumEngine::InvalidArgumentException&) {
        return promise.reject(std::current_exception());
    }
    const std::weak_ptr<ResourceDownloaderBase> weak = weak_from_this();
    bytes.future().onComplete([weak, manifestName, promise, attempt](const Validation<LumEngine::IO::Bytes>& result) {
        if (!result.hasException()) {
            try {
                AssetManifest manifest = AssetManifest::fromBytes(result.value());
                manifest.bundleName = manifestName;
                promise.resolve(std::move(manifest));
            } catch (...) {
                promise.reject(std::current_exception());
            }
            return;
        }
        const auto self = weak.lock();
        if (!self || attempt >= kManifestAttempts) return promise.reject(result.exception());
        const float delay = kFirstRetryDelay * std::ldexp(1.0f, attempt - 1);
        Debug::logWarning(fmt::format("Manifest download failed, trying again in {0} s: {1}", LumEngine::toText(delay),
                                      LumEngine::exceptionMessage(result.exception())));
        LumEngine::scheduler::SchedulerFactory::getScheduler()->addFrameTimeSchedule(
            delay, [weak, manifestName, promise, attempt] {
                if (const auto again = weak.lock()) {
                    again->fetchManifest(manifestName, promise, attempt + 1);
                } else {
                    promise.reject("The downloader is gone");
                }
            });
    });
}

Platform::Routine ResourceDownloaderBase::manifestRoutine(std::string address, Promise<LumEngine::IO::Bytes> promise) {
    const auto request = Platform::WebRequest::get(std::move(address));
    request->send();
    co_await Platform::waitFor(request);
    if (request->isHttpError() || request->isNetworkError()) {
        promise.reject(request->error());
    } else {
        promise.resolve(request->takeData());
    }
    request->dispose();
}

Platform::Routine ResourceDownloaderBase::bundleRoutine(std::shared_ptr<ResourceDownloaderBase> self,
                                                        std::string bundleName, BundlePromise promise, bool caching) {
    std::string address;
    try {
        address = self->addressOf(bundleName);
    } catch (...) {
        promise.reject(std::current_exception());
        co_return;
    }
    Debug::log("Downloading bundle: " + address);
    const auto head = Platform::WebRequest::head(address);
    head->send();
    co_await Platform::waitFor(head);
    const std::uint64_t total = contentLengthOf(*head);
    head->dispose();

    std::shared_ptr<Platform::AssetBundleWebRequest> request;
    try {
        request = caching ? Platform::AssetBundleWebRequest::get(address, self->getHash(bundleName),
                                                                  self->getCrc(bundleName))
                          : Platform::AssetBundleWebRequest::get(address);
        request->send();
    } catch (...) {
        promise.reject(std::current_exception());
        co_return;
    }
    while (!request->isDone()) {
        self->report(bundleName, request->downloadedBytes(), total);
        co_await Platform::nextFrame();
    }
    // Any failure rejects: a bundle that fails its check is no bundle to keep.
    if (request->failed()) {
        promise.reject(request->error());
    } else {
        self->report(bundleName, total, total);
        promise.resolve(request->assetBundle());
    }
    request->dispose();
}

Platform::Routine ResourceDownloaderBase::queueRunner(std::deque<Platform::Routine> routines) {
    Debug::log(fmt::format("{0} downloads queued", routines.size()));
    while (!routines.empty()) {
        Debug::log("Processing queued downloads");
        Platform::Routine next = std::move(routines.front());
        routines.pop_front();
        co_await next;
    }
}

void ResourceDownloaderBase::keep(const std::string& bundleName, const BundlePtr& bundle) {
    // The tables take each name once; a second copy of a bundle goes again.
    if (!assetBundles_.emplace(bundleName, bundle).second && assetBundles_.at(bundleName) != bundle)
        bundle->unload(false);
}

ResourceDownloaderBase::Future<bool> ResourceDownloaderBase::downloadBundle(const std::string& bundleName) {
    if (const auto it = activeDownloads_.find(bundleName); it != activeDownloads_.end()) {
        Debug::log("Required bundle is already downloading, please be patient.");
        return it->second.future().map([](const BundlePtr&) { return true; });
    }
    const BundlePromise promise;
    activeDownloads_.emplace(bundleName, promise);
    const std::weak_ptr<ResourceDownloaderBase> weak = weak_from_this();
    promise.future().onComplete([weak, bundleName](const Validation<BundlePtr>&) {
        if (const auto self = weak.lock()) self->activeDownloads_.erase(bundleName);
    });
    RoutineExecutor::instance()->execute(bundleRoutine(shared_from_this(), bundleName, promise, true));
    return promise.future().map([weak, bundleName](const BundlePtr& bundle) {
        if (const auto self = weak.lock()) self->keep(bundleName, bundle);
        return true;
    });
}

ResourceDownloaderBase::Future<bool> ResourceDownloaderBase::downloadMultipleBundles(std::deque<std::string> bundleNames) {
    std::vector<Future<BundlePtr>> downloads;
    std::deque<Platform::Routine> routines;
    const std::weak_ptr<ResourceDownloaderBase> weak = weak_from_this();
    for (const auto& name : bundleNames) {
        if (const auto it = activeDownloads_.find(name); it != activeDownloads_.end()) {
            downloads.push_back(it->second.future());
            continue;
        }
        const BundlePromise promise;
        activeDownloads_.emplace(name, promise);
        downloads.push_back(promise.future());
        promise.future().onComplete([weak, name](const Validation<BundlePtr>& result) {
            const auto self = weak.lock();
            if (!self) return;
            if (result.hasException()) {
                Debug::log("Download failed: " + name);
            } else {
                self->keep(name, result.value());
            }
            self->activeDownloads_.erase(name);
        });
        routines.push_back(bundleRoutine(shared_from_this(), name, promise, true));
    }
    RoutineExecutor::instance()->execute(queueRunner(std::move(routines)));
    return Futures::sequence(downloads).map([](const std::vector<BundlePtr>&) { return true; });
}

std::uint32_t ResourceDownloaderBase::getCrc(const std::string& bundleName) const {
    const auto it = manifests_.find(bundleName);
    if (it == manifests_.end()) throw LumEngine::KeyNotFoundException("No manifest of the bundle " + bundleName);
    return it->second.crc;
}

Platform::Hash128 ResourceDownloaderBase::getHash(const std::string& bundleName) const {
    const auto it = manifests_.find(bundleName);
    if (it == manifests_.end()) throw LumEngine::KeyNotFoundException("No manifest of the bundle " + bundleName);
    return Platform::Hash128::parse(it->second.assetFileHash);
}

}  // namespace LumHost::Assets
