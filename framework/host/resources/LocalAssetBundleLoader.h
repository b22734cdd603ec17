#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/resources/ImageRoutine.h"
#include "framework/host/resources/SceneObj.h"
#include "framework/host/scene/SpriteAtlasHolder.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/Resources.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Texture2D.h"

namespace LumHost::loader {

// Loads asset bundles straight from the files of "AssetBundles" in the
// app's data folder (no manifest, version, cache or dependencies), chosen
// by suffix: ".scene", ".ui", ".effect", ".atlas"; and images from its
// "images" folder. Every load resolves (none for what is missing or cannot
// be loaded); bundle names with a separator or ".." are refused (logged,
// none). Main thread only.
class LocalAssetBundleLoader {
public:
    using BundleFuture = LumEngine::concurrent::FutureWithProgress<std::shared_ptr<Platform::AssetBundle>>;
    template <class T>
    using Future = LumEngine::concurrent::FutureWithProgress<std::shared_ptr<T>>;
    template <class T>
    using Promise = LumEngine::concurrent::PromiseWithProgress<std::shared_ptr<T>>;

    [[nodiscard]] static LocalAssetBundleLoader& instance();
    // Test only: forgets every bundle load.
    static void resetForTests();

    // The bundle file data folder + "/AssetBundles/" + the name lower-cased;
    // one load per file path, shared by every caller and kept (also a failed one).
    [[nodiscard]] BundleFuture getAssetBundleAsync(const std::string& bundleName);

    // The first asset of type T in the bundle (bundleName is not used);
    // none for no bundle or no such asset.
    template <class T>
    [[nodiscard]] Future<T> loadAssetBundleAsync(std::shared_ptr<Platform::AssetBundle> assetBundle,
                                                 const std::string& bundleName) const {
        const Promise<T> promise;
        RoutineExecutor::instance()->execute(loadAssetBundleAsync<T>(std::move(assetBundle), bundleName, promise));
        return promise.futureWithProgress();
    }
    template <class T>
    [[nodiscard]] Platform::Routine loadAssetBundleAsync(std::shared_ptr<Platform::AssetBundle> assetBundle,
                                                         std::string /*bundleName*/, Promise<T> promise) const {
        co_await Platform::nextFrame();  // the engine hands out a bundle's assets in a later frame
        promise.resolve(firstAssetOf<T>(assetBundle));
    }

    // Bundle sceneName + ".scene", as a scene handle (the scene loads on `start`).
    [[nodiscard]] Future<SceneObj> loadDungeon(const std::string& sceneName);
    // The first template of bundle uiName + ".ui".
    [[nodiscard]] Future<Platform::SceneObject> loadUI(const std::string& uiName);
    // The first template of bundle effectName + ".effect".
    [[nodiscard]] Future<Platform::SceneObject> loadEffect(const std::string& effectName);
    // The SpriteAtlasHolder of the first template of bundle name + ".atlas".
    [[nodiscard]] Future<SpriteAtlasHolder> loadSpriteAtlasHolder(const std::string& name);
    // The image "images/" + name of the data folder (the fallback image for a refused name).
    [[nodiscard]] Future<Platform::Texture2D> loadPNG(const std::string& name) const;
    [[nodiscard]] Platform::Routine getPNGAsync(std::string path, TexturePromise promise) const;

    // Loads started so far, by file path.
    [[nodiscard]] const std::map<std::string, BundleFuture>& bundleCache() const noexcept { return bundleCache_; }

private:
    LocalAssetBundleLoader() = default;

    // The first asset of the bundle, in its order, that is a T; none for no
    // or an unloaded bundle.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> firstAssetOf(const std::shared_ptr<Platform::AssetBundle>& bundle) {
        if (!bundle || bundle->isUnloaded()) return nullptr;
        for (const auto& name : bundle->getAllAssetNames())
            if (auto asset = bundle->loadAsset<T>(name)) return asset;
        return nullptr;
    }

    [[nodiscard]] static Platform::Routine bundleRoutine(std::string path,
                                                         LumEngine::concurrent::PromiseWithProgress<std::shared_ptr<Platform::AssetBundle>> promise);
    [[nodiscard]] Future<Platform::SceneObject> firstTemplate(const std::string& bundleFile, const std::string& name);

    std::map<std::string, BundleFuture> bundleCache_;
};

}  // namespace LumHost::loader
