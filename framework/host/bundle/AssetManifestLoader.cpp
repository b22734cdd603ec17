/*
 * Reads the main bundle's manifest first, because its bundle list decides which text manifests to
 * fetch, then parses those and indexes their asset paths. The steps are chained futures, so
 * initialize returns before the tables are filled, and an error in a step fails the future it
 * returned. The lookups read those tables directly and start no loading, so they are useful only
 * after that future resolves true.
 */
#include "framework/host/bundle/AssetManifestLoader.h"

#include <utility>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "platform/bundles/AssetBundleCreateRequest.h"

namespace LumHost::loader {

using LumEngine::KeyNotFoundException;
using LumEngine::concurrent::FuturesWithProgress;
using LumEngine::concurrent::PromiseWithProgress;

std::shared_ptr<AssetManifestLoader> AssetManifestLoader::create() {
    return std::make_shared<AssetManifestLoader>(Token{});
}

AssetManifestLoader::FutureWithProgress<bool> AssetManifestLoader::initialize(
    std::shared_ptr<LumEngine::IO::IAssetStorage> assetStorage, std::string mainBundleName) {
    if (!assetStorage) throw LumEngine::ArgumentNullException("The manifest loader needs an asset storage");
    assetStorage_ = std::move(assetStorage);
    mainBundleName_ = std::move(mainBundleName);
    // Emptied before loading starts, so until the new load is indexed, getHash throws for each
    // bundle. mainManifest_ is not cleared, and getMainManifest then returns it without reading
    // the main bundle again.
    manifests_.clear();
    bundleVersions_.clear();
    assetPath2BundleDict_.clear();
    // Both callbacks hold this pointer, which keeps the loader alive until the chain ends even if
    // the caller drops it.
    auto self = shared_from_this();
    return getMainManifest()
        .flatmap([self](const MainManifest& manifest) {
            LumEngine::LogUtil::log(manifest->name());
            const auto names = manifest->getAllAssetBundles();
            LumEngine::LogUtil::log(fmt::format("{}", fmt::join(names, ", ")));
            self->mainManifest_ = manifest;
            std::vector<FutureWithProgress<AssetManifest>> parts;
            parts.reserve(names.size());
            for (const auto& name : names) parts.push_back(self->getManifest(name));
            return FuturesWithProgress::sequence(parts);
        })
        .map([self](const std::vector<AssetManifest>& parsed) {
            // Runs only when every manifest was read and parsed, so a failed read leaves the
            // tables empty rather than half filled.
            for (const auto& manifest : parsed) {
                self->manifests_.insert_or_assign(manifest.bundleName, manifest);
                for (const auto& path : manifest.assetPaths) {
                    // emplace keeps the first entry on a clash, which lets the message name both
                    // bundles: a path listed by "a" and then by "b" reports a and b. A path
                    // repeated within one manifest fails too, naming the same bundle twice.
                    // Entries added before the clash stay in the tables.
                    if (!self->assetPath2BundleDict_.emplace(path, manifest.bundleName).second)
                        throw LumEngine::InvalidArgumentException("The asset " + path + " is listed by both " +
                                                                  self->assetPath2BundleDict_.at(path) + " and " +
                                                                  manifest.bundleName);
                }
            }
            return true;
        });
}

AssetManifestLoader::FutureWithProgress<AssetManifestLoader::MainManifest> AssetManifestLoader::getMainManifest() {
    if (mainManifest_) return FuturesWithProgress::success(mainManifest_);
    const std::string mainName = mainBundleName_;
    return loadMainBundle().map([mainName](const std::shared_ptr<Platform::AssetBundle>& bundle) {
        if (!bundle)
            throw LumEngine::InvalidOperationException("The main bundle file " + mainName + " is no asset bundle");
        auto manifest =
            bundle->loadAsset<Platform::AssetBundleManifest>(Platform::AssetBundleManifest::kAssetName);
        // Passing false frees the bundle but keeps the manifest object loaded from it, which is
        // used long after this. It comes before the null check so that the bundle is released on
        // the failure path as well.
        bundle->unload(false);
        if (!manifest)
            throw LumEngine::InvalidOperationException("The main bundle " + mainName + " holds no bundle manifest");
        return manifest;
    });
}

AssetManifestLoader::FutureWithProgress<std::shared_ptr<Platform::AssetBundle>> AssetManifestLoader::loadMainBundle() {
    if (!assetStorage_) throw LumEngine::InvalidOperationException("The manifest loader is not initialized");
    return assetStorage_->getContent(mainBundleName_, "").flatmap([](const LumEngine::IO::Bytes& bytes) {
        const auto request = Platform::AssetBundle::loadFromMemoryAsync(bytes);
        // Bridges the engine's callback-style request to a future: progress is polled from the
        // request, and the result arrives through the completion handler.
        const PromiseWithProgress<std::shared_ptr<Platform::AssetBundle>> promise(
            [request] { return request->progress(); });
        request->addCompletedHandler([promise](Platform::AsyncOperation& done) {
            // The handler is registered on the create request itself, so the downcast holds. A
            // null bundle resolves normally here, and getMainManifest turns it into an error.
            promise.resolve(static_cast<Platform::AssetBundleCreateRequest&>(done).assetBundle());
        });
        return promise.futureWithProgress();
    });
}

AssetManifestLoader::FutureWithProgress<AssetManifest> AssetManifestLoader::getManifest(const std::string& bundleName) {
    if (!assetStorage_) throw LumEngine::InvalidOperationException("The manifest loader is not initialized");
    return assetStorage_->getContent(fmt::format("{0}.manifest", bundleName), "")
        .map([bundleName](const LumEngine::IO::Bytes& bytes) {
            AssetManifest manifest = AssetManifest::fromBytes(bytes);
            // The text does not carry the bundle's name, and initialize uses this field as the key
            // of manifests_ and as the value in the path index.
            manifest.bundleName = bundleName;
            return manifest;
        });
}

Platform::Hash128 AssetManifestLoader::getHash(const std::string& bundleName) const {
    const auto it = manifests_.find(bundleName);
    if (it == manifests_.end()) throw KeyNotFoundException("No manifest of the bundle " + bundleName);
    // The hash is kept as text and parsed on each call.
    return Platform::Hash128::parse(it->second.assetFileHash);
}

std::vector<std::string> AssetManifestLoader::getAllDependencies(const std::string& bundleName) const {
    // Needs only the main manifest, so it can answer before the text manifests are indexed.
    if (!mainManifest_) throw LumEngine::InvalidOperationException("The main manifest is not read yet");
    return mainManifest_->getAllDependencies(bundleName);
}

std::int32_t AssetManifestLoader::getAssetBundleVersion(const std::string& bundleName) const {
    const auto it = bundleVersions_.find(bundleName);
    if (it == bundleVersions_.end()) throw KeyNotFoundException("No version of the bundle " + bundleName);
    return it->second;
}

std::vector<std::string> AssetManifestLoader::getAllAssetBundleNames() const {
    std::vector<std::string> names;
    names.reserve(manifests_.size());
    for (const auto& [name, manifest] : manifests_) names.push_back(name);
    return names;
}

void AssetManifestLoader::updateAssetBundleVersions(const std::vector<std::string>& bundleNames) {
    for (const auto& name : bundleNames) {
        auto it = bundleVersions_.find(name);
        if (it == bundleVersions_.end()) throw KeyNotFoundException("No version of the bundle " + name);
        // Iterators of this map give read-only access through second, so the change goes through
        // value(). A name given twice is counted twice.
        it.value() += 1;
    }
}

}  // namespace LumHost::loader
