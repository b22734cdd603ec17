/*
 * Loads bundle files and hands out the first asset of the wanted type as a future. The typed loads
 * add a suffix to the name and go through getAssetBundleAsync, which checks the name, looks in the
 * cache and otherwise starts bundleRoutine on the routine executor. Failure travels as a null
 * bundle through the chained futures, so each later step has to accept null. Images are passed on
 * to LocalResourceLoader or imageRoutine.
 */
#include "framework/host/resources/LocalAssetBundleLoader.h"

#include <algorithm>
#include <cctype>

#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/resources/LocalResourceLoader.h"
#include "platform/Engine.h"
#include "platform/bundles/AssetBundleCreateRequest.h"
#include "platform/web/WebLoader.h"

namespace LumHost::loader {

using LumEngine::concurrent::PromiseWithProgress;
using Platform::AssetBundle;
using Platform::SceneObject;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for non-ASCII bytes.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

LocalAssetBundleLoader& LocalAssetBundleLoader::instance() {
    static LocalAssetBundleLoader loader;
    return loader;
}

void LocalAssetBundleLoader::resetForTests() { instance().bundleCache_.clear(); }

LocalAssetBundleLoader::BundleFuture LocalAssetBundleLoader::getAssetBundleAsync(const std::string& bundleName) {
    // Returns before the cache is touched, so a refused name leaves no entry.
    if (!isPlainFileName(bundleName)) return LumEngine::concurrent::FuturesWithProgress::success<std::shared_ptr<AssetBundle>>(nullptr);
    // The lower-cased path is the cache key: "Town.ui" and "town.ui" both give
    // ".../AssetBundles/town.ui" and share one load.
    const std::string path =
        (Platform::Engine::current().device().readOnlyAssetsPath() / "AssetBundles" / lowerCase(bundleName)).string();
    if (const auto at = bundleCache_.find(path); at != bundleCache_.end()) return at->second;
    const PromiseWithProgress<std::shared_ptr<AssetBundle>> promise;
    RoutineExecutor::instance()->execute(bundleRoutine(path, promise));
    // The future is stored while the load may still be running, so a second caller joins it
    // instead of starting another.
    return bundleCache_.emplace(path, promise.futureWithProgress()).first->second;
}

Platform::Routine LocalAssetBundleLoader::bundleRoutine(std::string path,
                                                        PromiseWithProgress<std::shared_ptr<AssetBundle>> promise) {
    const auto file = Platform::WebLoader::fetch(path);
    // Fetching fills the first half of the progress and unpacking the second: a half-done fetch
    // reports 0.25, a half-done unpack 0.75. Each lambda holds its own request, so progress can
    // still be read while the future is in use.
    promise.setProgressFn([file] { return file->progress() * 0.5f; });
    co_await Platform::waitFor(file);
    if (!file->error().empty()) {
        promise.resolve(nullptr);
        co_return;
    }
    const auto request = AssetBundle::loadFromMemoryAsync(file->takeData());
    promise.setProgressFn([request] { return 0.5f + request->progress() * 0.5f; });
    co_await Platform::waitFor(request);
    promise.resolve(request->assetBundle());
}

// The handle is made even when the bundle is null, so a non-null result does not prove that the
// bundle was loaded; check its bundle member.
LocalAssetBundleLoader::Future<SceneObj> LocalAssetBundleLoader::loadDungeon(const std::string& sceneName) {
    return getAssetBundleAsync(sceneName + ".scene").map([sceneName](const std::shared_ptr<AssetBundle>& bundle) {
        return std::make_shared<SceneObj>(sceneName, bundle);
    });
}

LocalAssetBundleLoader::Future<SceneObject> LocalAssetBundleLoader::firstTemplate(const std::string& bundleFile,
                                                                                const std::string& name) {
    // Capturing this is fine for a callback that runs later, since the only instance is the static
    // one.
    return getAssetBundleAsync(bundleFile).flatmap([this, name](const std::shared_ptr<AssetBundle>& bundle) {
        return loadAssetBundleAsync<SceneObject>(bundle, name);
    });
}

LocalAssetBundleLoader::Future<SceneObject> LocalAssetBundleLoader::loadUI(const std::string& uiName) {
    return firstTemplate(uiName + ".ui", uiName);
}

LocalAssetBundleLoader::Future<SceneObject> LocalAssetBundleLoader::loadEffect(const std::string& effectName) {
    return firstTemplate(effectName + ".effect", effectName);
}

LocalAssetBundleLoader::Future<SpriteAtlasHolder> LocalAssetBundleLoader::loadSpriteAtlasHolder(const std::string& name) {
    return firstTemplate(name + ".atlas", name).map([](const std::shared_ptr<SceneObject>& object) {
        // A missing bundle or template arrives here as null and must not be dereferenced.
        return object ? object->getComponent<SpriteAtlasHolder>() : nullptr;
    });
}

LocalAssetBundleLoader::Future<Platform::Texture2D> LocalAssetBundleLoader::loadPNG(const std::string& name) const {
    return LocalResourceLoader::instance().loadLocalPNG(name);
}

Platform::Routine LocalAssetBundleLoader::getPNGAsync(std::string path, TexturePromise promise) const {
    return imageRoutine(std::move(path), std::move(promise));
}

}  // namespace LumHost::loader
