/*
 * Builds a scene by running its registered builder and comparing the engine's roots before and
 * after. Immediate and deferred loads share this path, whose returned text is empty on success.
 * Open scenes hold their roots weakly, so unloading first checks what has become of each one.
 */
#include "platform/SceneManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/AsyncOperation.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"

namespace Platform {

void SceneManager::registerScene(std::string name, Builder build) {
    if (name.empty()) throw EngineException("A scene needs a name");
    if (!build) throw EngineException("The scene '" + name + "' needs a builder");
    scenes_[std::move(name)] = std::move(build);
}

// The templates load when the scene is built, so a wrong path throws only then, after the paths
// before it were instantiated.
void SceneManager::registerScene(std::string name, std::vector<std::string> templatePaths) {
    // Copied because the call below may move name away before the lambda captures it.
    const std::string sceneName = name;
    registerScene(std::move(name), [this, sceneName, paths = std::move(templatePaths)] {
        for (const auto& path : paths) {
            const auto original = engine_.resources().load<SceneObject>(path);
            if (!original) throw EngineException("The scene '" + sceneName + "' has no template '" + path + "'");
            (void)instantiate(original);
        }
    });
}

bool SceneManager::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::string SceneManager::build(const std::string& name, LoadSceneMode mode) {
    const auto at = scenes_.find(name);
    // Checked before anything is destroyed, so an unknown name leaves the open scenes as they are.
    if (at == scenes_.end()) {
        const std::string message = "Scene not registered: " + name;
        engine_.log().logError(message);
        return message;
    }
    if (mode == LoadSceneMode::Single) {
        engine_.scene().loadEmpty();
        open_.clear();
    }
    // A copy, since the builder changes the live list; taken after loadEmpty, so kept roots do not
    // count as new. With A before and A, B, C after, the scene gets B and C.
    const auto before = engine_.scene().roots();
    const Builder builder = at->second;  // a builder may register scenes
    std::string failure;
    try {
        builder();
    } catch (...) {
        engine_.log().logException(std::current_exception());
        failure = exceptionText(std::current_exception());
    }
    // Recorded after a failed build too, so unloadScene can remove the roots made before the
    // throw.
    Open scene{name, {}};
    for (const auto& root : engine_.scene().roots())
        if (std::find(before.begin(), before.end(), root) == before.end()) scene.roots.push_back(root);
    open_.push_back(std::move(scene));
    return failure;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string name, LoadSceneMode mode) {
    auto operation = AsyncOperation::create();
    const std::weak_ptr<AsyncOperation> weak = operation;
    AsyncOperation::completingAfterFrames(1)->addCompletedHandler(
        [this, weak, name = std::move(name), mode](AsyncOperation&) {
            // The build runs even if the caller dropped the operation, which is held weakly here.
            const std::string failure = build(name, mode);
            const auto op = weak.lock();
            if (!op) return;
            if (failure.empty()) {
                op->complete();
            } else {
                op->fail(failure);
            }
        });
    return operation;
}

bool SceneManager::loadScene(const std::string& name, LoadSceneMode mode) { return build(name, mode).empty(); }

bool SceneManager::unloadScene(const std::string& name) {
    const auto at = std::find_if(open_.begin(), open_.end(), [&name](const Open& o) { return o.name == name; });
    if (at == open_.end()) return false;
    // Taken off the list first, since destroying may run hooks that change open_.
    const Open scene = std::move(*at);
    open_.erase(at);
    for (const auto& weak : scene.roots) {
        const auto root = weak.lock();
        if (exists(root) && !root->keptAcrossLoads() && !root->transform()->parent()) destroyImmediate(root);
    }
    return true;
}

std::vector<std::string> SceneManager::loadedScenes() const {
    std::vector<std::string> names;
    for (const auto& o : open_) names.push_back(o.name);
    return names;
}

}  // namespace Platform
