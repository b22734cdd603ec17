#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/host/assets/ILoadingPanel.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/bundle/EngineRequest.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/ResourceRequest.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"

namespace LumHost::Assets {

// The one entry through which assets and scenes are loaded by path: from
// the asset bundles once the bundle loader is initialized ("Assets/Resources/
// {0}" for an asset path, "Assets/{0}" for a scene), else from the engine's
// built-in resources. Loaded assets are cached weakly by path, so an asset
// loads once while anything still uses it. Loads with showLoading count
// toward a small loading indicator, shown while the count is above 0; the
// count drops when such a load ends, failed or not. Main thread only.
class AssetManager : public std::enable_shared_from_this<AssetManager> {
    struct Token {};

public:
    using ObjectPtr = std::shared_ptr<Platform::Object>;
    using CacheEntry = LumEngine::concurrent::FutureWithProgress<std::weak_ptr<Platform::Object>>;
    template <class T>
    using FutureWithProgress = LumEngine::concurrent::FutureWithProgress<T>;

    [[nodiscard]] static std::shared_ptr<AssetManager> instance();
    // Test only: forgets the instance.
    static void resetForTests();

    explicit AssetManager(Token) {}

    void setMinLoadingUI(std::shared_ptr<ILoadingPanel> panel) { minLoadingUI_ = std::move(panel); }
    void showMinLoadingUI();
    void hideMinLoadingUI();
    [[nodiscard]] std::int32_t loadingCount() const noexcept { return loadingCount_; }

    // The asset at the path (relative to the resources root, without
    // extension) as T; null when there is none of that kind. A valid cache
    // entry answers without a new load or count; one holding another type
    // than T fails with InvalidCastException.
    template <std::derived_from<Platform::Object> T>
    [[nodiscard]] FutureWithProgress<std::shared_ptr<T>> loadAssetAsync(const std::string& assetPath, bool showLoading,
                                                                        bool cacheAsset, bool cacheBundle) {
        if (const auto hit = validEntry(assetPath)) {
            return hit->map([assetPath](const std::weak_ptr<Platform::Object>& weak) -> std::shared_ptr<T> {
                const auto asset = weak.lock();
                if (!asset) return nullptr;
                auto typed = std::dynamic_pointer_cast<T>(asset);
                if (!typed)
                    throw LumEngine::InvalidCastException("The asset cached at " + assetPath + " is of another type");
                return typed;
            });
        }
        beginLoading(showLoading);
        auto load = _loadAssetAsync<T>(assetPath, cacheBundle);
        if (cacheAsset) store(assetPath, load.map([](const std::shared_ptr<T>& asset) {
            return std::weak_ptr<Platform::Object>(asset);
        }));
        if (showLoading) endLoadingWhenDone(load);
        return load;
    }

    // The load itself, without cache or count.
    template <std::derived_from<Platform::Object> T>
    [[nodiscard]] FutureWithProgress<std::shared_ptr<T>> _loadAssetAsync(const std::string& assetPath, bool cacheBundle) {
        const auto bundles = loader::AssetBundleLoader::instance();
        if (bundles->initialized())
            return bundles->loadAssetAsync<T>(fmt::format("Assets/Resources/{0}", assetPath), cacheBundle);
        return loader::awaitEngineRequest<std::shared_ptr<T>>(
            [&assetPath] { return Platform::Engine::current().resources().loadAsync<T>(assetPath); },
            [](const Platform::ResourceRequest& request) { return std::dynamic_pointer_cast<T>(request.asset()); });
    }

    // Pending, or resolved with an object that is still alive.
    [[nodiscard]] static bool isValid(const CacheEntry& entry);
    // Removes every entry that is not valid.
    void flush();
    void unloadBundle(const std::string& bundleName, bool unloadDependenies);
    // The bundle loader's flush once it is initialized; else nothing.
    void flushBundles();

    [[nodiscard]] FutureWithProgress<bool> loadSceneAsync(const std::string& scenePath, Platform::LoadSceneMode mode,
                                                          bool showLoading, bool cacheBundle);
    [[nodiscard]] FutureWithProgress<bool> _loadSceneAsync(const std::string& scenePath, Platform::LoadSceneMode mode,
                                                           bool cacheBundle);

    [[nodiscard]] const std::map<std::string, CacheEntry>& assetCache() const noexcept { return assetCache_; }

private:
    [[nodiscard]] std::optional<CacheEntry> validEntry(const std::string& assetPath) const;
    void store(const std::string& assetPath, CacheEntry entry);
    void beginLoading(bool showLoading);
    template <class T>
    void endLoadingWhenDone(const FutureWithProgress<T>& load) {
        const std::weak_ptr<AssetManager> weak = weak_from_this();
        load.onComplete([weak](const LumEngine::concurrent::Validation<T>&) {
            if (const auto self = weak.lock()) self->endLoading();
        });
    }
    void endLoading();

    std::map<std::string, CacheEntry> assetCache_;
    std::shared_ptr<ILoadingPanel> minLoadingUI_;
    std::int32_t loadingCount_ = 0;
};

}  // namespace LumHost::Assets
