#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/bundles/BundleFile.h"

namespace Platform {

class AssetBundleCreateRequest;
class AssetBundleRequest;

// An asset bundle loaded in the engine: named assets decoded on demand (each
// once while the bundle stays loaded) and, for a scene bundle, the scenes it
// makes loadable. Main thread only.
class AssetBundle : public Object {
public:
    explicit AssetBundle(BundleFile file);

    // The bundle the bytes hold; null (and an engine error line) when they
    // are no bundle file.
    [[nodiscard]] static std::shared_ptr<AssetBundle> loadFromMemory(std::span<const std::uint8_t> bytes);
    // The same as a request that finishes in the next frame. Throws
    // EngineException without an engine.
    [[nodiscard]] static std::shared_ptr<AssetBundleCreateRequest> loadFromMemoryAsync(std::vector<std::uint8_t> bytes);

    // The bundle's own name, as its file records it.
    [[nodiscard]] std::string name() const override { return name_; }

    // Whether an asset or scene answers to the name (see `loadAsset`).
    [[nodiscard]] bool contains(std::string_view assetName) const;
    // Full names of the entries that are assets, in file order.
    [[nodiscard]] std::vector<std::string> getAllAssetNames() const;
    // Full names of the scene entries, in file order.
    [[nodiscard]] std::vector<std::string> getAllScenePaths() const;
    // Whether the bundle holds scenes (and so no assets to load).
    [[nodiscard]] bool isStreamedSceneAssetBundle() const;

    // The asset of that full name, or else the first whose file name without
    // extension is the name; null when there is none, when its kind is
    // unknown or when its bytes do not decode (logged). Throws EngineException
    // once the bundle is unloaded.
    [[nodiscard]] std::shared_ptr<Object> loadAsset(std::string_view assetName);
    template <class T>
    [[nodiscard]] std::shared_ptr<T> loadAsset(std::string_view assetName) {
        return std::dynamic_pointer_cast<T>(loadAsset(assetName));
    }
    // The same as a request that finishes in the next frame. Throws
    // EngineException once the bundle is unloaded.
    [[nodiscard]] std::shared_ptr<AssetBundleRequest> loadAssetAsync(std::string_view assetName);

    // Unloads the bundle: nothing loads from it afterwards, and it keeps
    // none of the assets it gave out. With unloadAllLoadedObjects those the
    // engine can destroy (scene objects) are destroyed at once.
    void unload(bool unloadAllLoadedObjects);
    [[nodiscard]] bool isUnloaded() const noexcept { return unloaded_; }

private:
    [[nodiscard]] const BundleEntry* find(std::string_view assetName) const noexcept;
    void checkLoaded() const;

    std::string name_;
    std::vector<BundleEntry> entries_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> loaded_;
    bool unloaded_ = false;
};

}  // namespace Platform
