/*
 * Starts a scene by name and releases the bundle it came from, as two independent steps.
 */
#include "framework/host/resources/SceneObj.h"

#include <utility>

#include "platform/Engine.h"

namespace LumHost::loader {

SceneObj::SceneObj(std::string sceneName, std::shared_ptr<Platform::AssetBundle> bundle)
    : sceneName(std::move(sceneName)), bundle(std::move(bundle)) {}

void SceneObj::start() const {
    (void)Platform::Engine::current().scenes().loadSceneAsync(sceneName, Platform::LoadSceneMode::Single);
}

void SceneObj::unload() const {
    // The bundle is null when its load failed, as loadDungeon still makes a handle then.
    if (bundle) bundle->unload(false);
}

}  // namespace LumHost::loader
