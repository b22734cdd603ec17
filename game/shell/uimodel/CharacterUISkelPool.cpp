/*
 * Keeps one pool per model name behind a shared instance. loadModel fetches a template and passes
 * it to initialize, which makes the pool; getControllerInstance then hands out models from it.
 * Callers therefore check isAssetLoaded or wait for the load before they take a model.
 */
#include "game/shell/uimodel/CharacterUISkelPool.h"

#include "framework/host/assets/AssetManager.h"
#include "game/shell/LazySingleton.h"
#include "platform/ui/SkeletonGraphic.h"

namespace Brask::Quarvel {

CharacterUISkelPool& CharacterUISkelPool::instance() {
    return *LazySingleton<CharacterUISkelPool>::get([] { return std::make_unique<CharacterUISkelPool>(); });
}

void CharacterUISkelPool::resetForTests() { LazySingleton<CharacterUISkelPool>::reset(); }

void CharacterUISkelPool::initialize(const std::string& modelName,
                                     const std::shared_ptr<Platform::SceneObject>& original, std::int32_t initSize) {
    eventPools.initialize(modelName, original, initSize, [](Platform::SceneObject& model) {
        // Models must not share the template asset's material.
        if (const auto graphic = model.getComponent<Platform::SkeletonGraphic>()) {
            graphic->material = Platform::Material(graphic->material);
        }
    });
}

std::shared_ptr<CharacterUISkelController> CharacterUISkelPool::getControllerInstance(const std::string& modelName) {
    return eventPools.take(modelName);
}

// True once the name has a pool, so it is still false while a load is under way.
bool CharacterUISkelPool::isAssetLoaded(const std::string& modelName) const { return eventPools.contains(modelName); }

std::shared_ptr<PoolRegistry<CharacterUISkelController>::Pool> CharacterUISkelPool::pool(
    const std::string& modelName) const {
    return eventPools.pool(modelName);
}

LumEngine::concurrent::Future<bool> CharacterUISkelPool::loadModel(const std::string& modelName) {
    return LumHost::Assets::AssetManager::instance()
        ->loadAssetAsync<Platform::SceneObject>(kModelFolder + modelName, false, true, true)
        .map([modelName](const std::shared_ptr<Platform::SceneObject>& original) {
            // Looks up the instance again instead of capturing `this`, so a load that ends after a
            // reset doesn't touch the earlier instance. One model is preloaded, ready for the
            // caller that waited.
            instance().initialize(modelName, original, 1);
            return true;
        });
}

}  // namespace Brask::Quarvel
