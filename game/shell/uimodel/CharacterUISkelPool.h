#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "game/shell/pooling/PoolRegistry.h"
#include "game/shell/uimodel/CharacterUISkelController.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {

// The pools of skeletal UI models, by model name. Main thread only.
class CharacterUISkelPool {
public:
    static constexpr const char* kModelFolder = "UIModels/";

    [[nodiscard]] static CharacterUISkelPool& instance();
    // Test only: the next instance() has no pools.
    static void resetForTests();

    // The name's pool preloaded to initSize; without one it is made from
    // the template, whose graphic first gets its own copy of its material.
    void initialize(const std::string& modelName, const std::shared_ptr<Platform::SceneObject>& original,
                    std::int32_t initSize);
    // A model of the name's pool, started. Throws KeyNotFoundException for a pool never made.
    [[nodiscard]] std::shared_ptr<CharacterUISkelController> getControllerInstance(const std::string& modelName);
    [[nodiscard]] bool isAssetLoaded(const std::string& modelName) const;
    [[nodiscard]] std::shared_ptr<PoolRegistry<CharacterUISkelController>::Pool> pool(const std::string& modelName) const;

    // Loads "UIModels/" + modelName and makes its pool with one model.
    [[nodiscard]] LumEngine::concurrent::Future<bool> loadModel(const std::string& modelName);

private:
    PoolRegistry<CharacterUISkelController> eventPools;
};

}  // namespace Brask::Quarvel
