/*
 * Keeps a list of loaded atlases and, for each awaited or loading name, a task whose promise joins
 * those who wait with whoever delivers the atlas. A load started here completes that promise, an
 * atlas handed in from outside resolves it directly, and a waiter may create the task before
 * either happens. Engine requests take the same waiting path, so their callback runs when the
 * atlas arrives, however late. Sprite lookups read only the list. The engine listeners capture
 * this object, so they have to be removed before it is destroyed.
 */
#include "game/shell/atlas/SpriteAtlasManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "game/shell/LazySingleton.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/bundle/EngineRequest.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/sprites/SpriteAssetType.h"

namespace Brask::Quarvel {

namespace {

using LumEngine::concurrent::FuturesWithProgress;


// The pattern is a run-time string here, so fmt cannot check it while compiling; a malformed one
// throws when the message is built.
std::string formatted(const char* pattern, const std::string& name) {
    return fmt::format(fmt::runtime(pattern), name);
}

}  // namespace

SpriteAtlasManager& SpriteAtlasManager::instance() {
    return *LazySingleton<SpriteAtlasManager>::get([] { return std::make_unique<SpriteAtlasManager>(Token{}); });
}

void SpriteAtlasManager::resetForTests() { LazySingleton<SpriteAtlasManager>::reset(); }

SpriteAtlasManager::~SpriteAtlasManager() { release(); }

void SpriteAtlasManager::initialize() {
    Platform::SpriteAtlas::registerBundleType();
    // Map art too large for an atlas is bundled as sprites of its own.
    Platform::SpriteAssetType::registerBundleType();
    // The bundle types above are registered on repeated calls too; only the subscriptions are
    // guarded. A second pair of listeners would answer each engine request twice and overwrite the
    // ids needed to remove the first pair.
    if (initialized()) return;
    requestListener_ = Platform::SpriteAtlasEvents::addRequestListener(
        [this](const std::string& tag, const Platform::SpriteAtlasEvents::AtlasCallback& callback) {
            onAtlasRequested(tag, callback);
        });
    registeredListener_ =
        Platform::SpriteAtlasEvents::addRegisteredListener([this](const AtlasPtr& atlas) { onAtlasRegistered(atlas); });
}

void SpriteAtlasManager::release() {
    if (!initialized()) return;
    Platform::SpriteAtlasEvents::removeRequestListener(requestListener_);
    Platform::SpriteAtlasEvents::removeRegisteredListener(registeredListener_);
    // Zero is what initialized() reads as not subscribed, so a second release() returns early and
    // a later initialize() can subscribe again.
    requestListener_ = 0;
    registeredListener_ = 0;
}

// For "UI/common/icons" the last slash is at 9, so the name is the text from 10 on, "icons". A
// path without a slash is its own name, and one that ends in a slash gives an empty name.
std::string SpriteAtlasManager::atlasNameOf(const std::string& atlasPath) {
    const auto slash = atlasPath.find_last_of('/');
    return slash == std::string::npos ? atlasPath : atlasPath.substr(slash + 1);
}

// The pointer leads into atlasList_ and holds only until that list changes. If two held atlases
// share a name, the one added first is found.
const SpriteAtlasManager::AtlasPtr* SpriteAtlasManager::find(const std::string& atlasName) const {
    const auto at = std::find_if(atlasList_.begin(), atlasList_.end(),
                                 [&](const AtlasPtr& atlas) { return atlas->name() == atlasName; });
    return at == atlasList_.end() ? nullptr : &*at;
}

// Either side may come first: getSpriteAtlas() can make a task with no load behind it, and
// _loadAtlas() later finds that task and starts the load on its promise.
SpriteAtlasManager::LoadSpriteAtlasTask& SpriteAtlasManager::ensureTask(const std::string& atlasName) {
    auto at = loadAtlasTasks_.find(atlasName);
    if (at == loadAtlasTasks_.end())
        at = loadAtlasTasks_.emplace(atlasName, LoadSpriteAtlasTask{atlasName, {}, {}}).first;
    // The map's iterators show the mapped value as const; value() gives the modifiable task.
    return at.value();
}

// Each _loadAtlas() call puts its own continuation on the shared load, so two calls for one atlas
// can both arrive here. The check keeps one entry in the list.
void SpriteAtlasManager::add(const AtlasPtr& atlas) {
    if (std::find(atlasList_.begin(), atlasList_.end(), atlas) == atlasList_.end()) atlasList_.push_back(atlas);
}

SpriteAtlasManager::FutureWithProgress<SpriteAtlasManager::AtlasPtr> SpriteAtlasManager::startLoad(
    const std::string& atlasPath) {
    // The source is chosen anew for each load, by the bundle loader's state at that moment. In
    // both branches the cast gives null for an asset of another type, which _loadAtlas() turns
    // into a failure.
    if (LumHost::loader::AssetBundleLoader::instance()->initialized()) {
        return LumHost::Assets::AssetManager::instance()
            ->loadAssetAsync<Platform::Object>(atlasPath, false, true, true)
            .map([](const std::shared_ptr<Platform::Object>& asset) {
                return std::dynamic_pointer_cast<Platform::SpriteAtlas>(asset);
            });
    }
    return LumHost::loader::awaitEngineRequest<AtlasPtr>(
        [&atlasPath] {
            return Platform::Engine::current().resources().loadAsync(atlasPath, Platform::AssetKind::Any);
        },
        [](const Platform::ResourceRequest& request) {
            return std::dynamic_pointer_cast<Platform::SpriteAtlas>(request.asset());
        });
}

SpriteAtlasManager::FutureWithProgress<bool> SpriteAtlasManager::_loadAtlas(const std::string& atlasPath) {
    const std::string name = atlasNameOf(atlasPath);
    if (find(name)) return FuturesWithProgress::success(true);
    // Tasks go by name, not by path: while "a/icons" is loading, a call for "b/icons" joins that
    // load and starts none of its own.
    LoadSpriteAtlasTask& task = ensureTask(name);
    // A task made by a waiter has a promise but no future yet, so the future is what tells whether
    // a load was started. Completing the task's existing promise also serves those who waited
    // before the load began.
    if (!task.loadAtlasFuture) {
        task.loadAtlasPromise.completeWith(startLoad(atlasPath));
        task.loadAtlasFuture = task.loadAtlasPromise.futureWithProgress();
    }
    return task.loadAtlasFuture->map([this, atlasPath](const AtlasPtr& atlas) {
        // Nothing to add would leave the start-up thinking the atlas is there.
        if (!atlas) throw LumEngine::KeyNotFoundException("No sprite atlas at " + atlasPath);
        add(atlas);
        return true;
    });
}

SpriteAtlasManager::FutureWithProgress<bool> SpriteAtlasManager::loadAtlas(const std::vector<std::string>& atlasPaths) {
    std::vector<FutureWithProgress<bool>> loads;
    loads.reserve(atlasPaths.size());
    // Each load is started here before any result is awaited. The bools are dropped below because
    // a load either gives true or fails.
    for (const std::string& path : atlasPaths) loads.push_back(_loadAtlas(path));
    return FuturesWithProgress::sequence(loads).map([](const std::vector<bool>&) { return true; });
}

SpriteAtlasManager::FutureWithProgress<SpriteAtlasManager::AtlasPtr> SpriteAtlasManager::getSpriteAtlas(
    const std::string& atlasName) {
    if (const AtlasPtr* atlas = find(atlasName)) return FuturesWithProgress::success(*atlas);
    return ensureTask(atlasName).loadAtlasPromise.futureWithProgress();
}

std::shared_ptr<Platform::Sprite> SpriteAtlasManager::getSprite(const std::string& spriteName) const {
    for (const AtlasPtr& atlas : atlasList_)
        if (auto sprite = atlas->getSprite(spriteName)) return sprite;
    return nullptr;
}

void SpriteAtlasManager::onAtlasLoadedExternal(const AtlasPtr& atlas) {
    if (!atlas) throw LumEngine::ArgumentNullException("onAtlasLoadedExternal needs an atlas");
    Platform::Debug::log(formatted("Atlas loaded from external: {0}", atlas->name()));
    // Compares the atlas object, not its name, so a different object with the same name is still
    // added.
    if (std::find(atlasList_.begin(), atlasList_.end(), atlas) != atlasList_.end()) {
        Platform::Debug::logWarning(formatted("Atlas has already been loaded: {0}", atlas->name()));
        return;
    }
    if (const auto task = loadAtlasTasks_.find(atlas->name()); task != loadAtlasTasks_.end())
        task->second.loadAtlasPromise.resolve(atlas);
    atlasList_.push_back(atlas);
}

void SpriteAtlasManager::removeAtlas(const AtlasPtr& atlas) {
    if (!atlas) throw LumEngine::ArgumentNullException("removeAtlas needs an atlas");
    const auto at = std::find(atlasList_.begin(), atlasList_.end(), atlas);
    if (at == atlasList_.end()) {
        Platform::Debug::logWarning(formatted("Atlas has not been loaded: {0}", atlas->name()));
        return;
    }
    atlasList_.erase(at);
    // The task goes together with the list entry: a finished task left behind would hand its old
    // future to _loadAtlas(), and the atlas would not be loaded again. Only a promise still
    // pending is rejected, since a completed one has its outcome.
    if (const auto task = loadAtlasTasks_.find(atlas->name()); task != loadAtlasTasks_.end()) {
        if (!task->second.loadAtlasPromise.isCompleted())
            task->second.loadAtlasPromise.reject(formatted("Load atlas task cancelled: {0}", atlas->name()));
        loadAtlasTasks_.erase(task);
    }
    Platform::Debug::log(formatted("Atlas removed: {0}", atlas->name()));
}

void SpriteAtlasManager::onAtlasRequested(const std::string& tag,
                                          const Platform::SpriteAtlasEvents::AtlasCallback& callback) {
    Platform::Debug::log(formatted("Request atlas: {0}", tag));
    getSpriteAtlas(tag).onSuccess([tag, callback](const AtlasPtr& atlas) {
        // A load that found an asset of another type completes the promise with null, so a waiter
        // can get here without an atlas.
        if (atlas) {
            if (callback) callback(atlas);
        } else {
            Platform::Debug::logWarning(formatted("Sprite atlas not found in sprite atlas manager: {0}", tag));
        }
    });
}

void SpriteAtlasManager::onAtlasRegistered(const AtlasPtr& atlas) {
    const std::string name = atlas ? atlas->name() : std::string();
    if (std::find(registeredAtlasList_.begin(), registeredAtlasList_.end(), name) != registeredAtlasList_.end())
        Platform::Debug::logWarning(formatted("Atlas has already been registered: {0}", name));
    else
        registeredAtlasList_.push_back(name);
    Platform::Debug::log(formatted("Atlas Registered: {0}", name));
}

}  // namespace Brask::Quarvel
