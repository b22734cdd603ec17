/*
 * Starts the scene load and the template load and turns each into a future of bool through a map
 * step that checks the outcome. Throwing in that step fails the future, which is how a missing
 * combat or template reaches the caller's failure path.
 */
#include "game/modes/bounty/BountyCombatLoads.h"

#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/resources/LocalResourceLoader.h"
#include "game/modes/bounty/BountyCombatController.h"
#include "game/modes/bounty/BountyMonsterControllerPool.h"

namespace Brask::Quarvel {

using Load = BountyCombatInitializationState::Load;

Load combatSceneLoad() {
    return LumHost::loader::LocalResourceLoader::instance()
        .loadSceneAsync(BountyCombatInitializationState::kSceneName, Platform::LoadSceneMode::Additive)
        .map([](bool) {
            // The load reports done whatever became of the scene.
            if (!BountyCombatController::instance())
                throw LumEngine::InvalidOperationException(std::string("The scene \"") +
                                                           BountyCombatInitializationState::kSceneName +
                                                           "\" brought no bounty combat");
            return true;
        });
}

Load monsterTemplateLoad(const std::string& templateName) {
    const std::string path = BountyCombatInitializationState::kMonsterFolder + templateName;
    // Name and path are captured by value, because the callback runs after templateName's
    // reference may have ended. This step is not tied to the screen's entry, so a template that
    // arrives after the player has left still gets its pool.
    return LumHost::Assets::AssetManager::instance()
        ->loadAssetAsync<Platform::SceneObject>(path, false, true, true)
        .map([templateName, path](const std::shared_ptr<Platform::SceneObject>& loaded) {
            if (!loaded) throw LumEngine::InvalidOperationException("The monster template \"" + path + "\" could not be loaded");
            auto& pools = BountyMonsterControllerPool::instance();
            // Asked again on arrival: a second entry may have begun the same load before this one
            // ended, and the pool made first is kept.
            if (!pools.isAssetLoaded(templateName)) pools.initialize(templateName, loaded, 1);
            return true;
        });
}

}  // namespace Brask::Quarvel
