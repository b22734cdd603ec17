#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "platform/Sprite.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/sprites/SpriteAtlasEvents.h"

namespace Brask::Quarvel {

// The game's sprite atlases: loads them (from the asset bundles once the
// bundle loader is ready, else from the built-in resources), answers the
// engine's late requests for atlases that sprites refer to, and gives the
// image binders one lookup from sprite name to sprite. Each atlas loads at
// most once; requests for one atlas share its load. An atlas's name is the
// file-name part of its path ("Atlas/charIcon" is charIcon). Main thread only.
class SpriteAtlasManager {
    struct Token {};

public:
    using AtlasPtr = std::shared_ptr<Platform::SpriteAtlas>;
    template <class T>
    using FutureWithProgress = LumEngine::concurrent::FutureWithProgress<T>;

    // One atlas's load, shared by everyone who waits for that atlas.
    struct LoadSpriteAtlasTask {
        std::string atlasName;
        LumEngine::concurrent::PromiseWithProgress<AtlasPtr> loadAtlasPromise;
        // The running load, or none until one starts.
        std::optional<FutureWithProgress<AtlasPtr>> loadAtlasFuture;
    };

    explicit SpriteAtlasManager(Token) {}
    ~SpriteAtlasManager();
    SpriteAtlasManager(const SpriteAtlasManager&) = delete;
    SpriteAtlasManager& operator=(const SpriteAtlasManager&) = delete;

    [[nodiscard]] static SpriteAtlasManager& instance();
    // Test only: releases the hooks and forgets every atlas and task.
    static void resetForTests();

    // Subscribes to / unsubscribes from the engine's atlas request and atlas
    // registration; each does nothing when already done.
    void initialize();
    void release();
    [[nodiscard]] bool initialized() const noexcept { return requestListener_ != 0; }

    // Loads every atlas in order; true once all have loaded, failing at the
    // first failure. Progress is the mean of the loads'.
    [[nodiscard]] FutureWithProgress<bool> loadAtlas(const std::vector<std::string>& atlasPaths);
    // Loads one atlas; true at once when an atlas of its name is loaded. Fails
    // when the path holds no sprite atlas or the load fails.
    [[nodiscard]] FutureWithProgress<bool> _loadAtlas(const std::string& atlasPath);
    // The atlas of that name: at once when loaded, else when some load of it
    // completes (none is started here).
    [[nodiscard]] FutureWithProgress<AtlasPtr> getSpriteAtlas(const std::string& atlasName);
    // The first sprite of that name in the atlases, in load order; none when
    // no atlas has it.
    [[nodiscard]] std::shared_ptr<Platform::Sprite> getSprite(const std::string& spriteName) const;

    // Adds an atlas loaded elsewhere (completing its waiters); warns when held.
    void onAtlasLoadedExternal(const AtlasPtr& atlas);
    // Drops a held atlas; a load of its name still pending fails with "Load
    // atlas task cancelled: " and the name. Warns when not held.
    void removeAtlas(const AtlasPtr& atlas);

    [[nodiscard]] static std::string atlasNameOf(const std::string& atlasPath);

    [[nodiscard]] const std::vector<AtlasPtr>& atlasList() const noexcept { return atlasList_; }
    [[nodiscard]] const std::vector<std::string>& registeredAtlasList() const noexcept { return registeredAtlasList_; }
    [[nodiscard]] const tsl::ordered_map<std::string, LoadSpriteAtlasTask>& loadAtlasTasks() const noexcept {
        return loadAtlasTasks_;
    }

private:
    [[nodiscard]] const AtlasPtr* find(const std::string& atlasName) const;
    LoadSpriteAtlasTask& ensureTask(const std::string& atlasName);
    [[nodiscard]] static FutureWithProgress<AtlasPtr> startLoad(const std::string& atlasPath);
    void add(const AtlasPtr& atlas);
    void onAtlasRequested(const std::string& tag, const Platform::SpriteAtlasEvents::AtlasCallback& callback);
    void onAtlasRegistered(const AtlasPtr& atlas);

    std::vector<AtlasPtr> atlasList_;
    tsl::ordered_map<std::string, LoadSpriteAtlasTask> loadAtlasTasks_;
    std::vector<std::string> registeredAtlasList_;
    std::size_t requestListener_ = 0;
    std::size_t registeredListener_ = 0;
};

}  // namespace Brask::Quarvel
