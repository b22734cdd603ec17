#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class AsyncOperation;
class Engine;
class SceneObject;

// How a scene load treats the scenes already open.
enum class LoadSceneMode { Single = 0, Additive = 1 };

// Scenes by name. A scene is registered with what builds it: a function that
// makes its root objects, or a list of template paths instantiated as roots
// in order. Loading single first destroys every root not kept across loads
// and closes the open scenes; additive loading builds beside them. Each open
// scene remembers the roots its build made. Main thread only.
class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers or replaces the scene; throws EngineException for an empty
    // name or no builder.
    void registerScene(std::string name, Builder build);
    void registerScene(std::string name, std::vector<std::string> templatePaths);
    [[nodiscard]] bool hasScene(std::string_view name) const;

    // Loads in the next frame. For a name not registered it logs an error
    // and the operation fails with "Scene not registered: " + name; a build
    // that throws is logged and fails the operation with its message (the
    // roots made so far stay).
    [[nodiscard]] std::shared_ptr<AsyncOperation> loadSceneAsync(std::string name, LoadSceneMode mode);
    // The same at once; false when the scene is not registered or its build threw.
    bool loadScene(const std::string& name, LoadSceneMode mode);
    // Destroys the roots that the open scene's build made (those not kept
    // across loads) and closes it; false when no scene of that name is open.
    bool unloadScene(const std::string& name);

    // Open scenes in load order (a scene loaded twice additively is open twice).
    [[nodiscard]] std::vector<std::string> loadedScenes() const;

private:
    struct Open {
        std::string name;
        std::vector<std::weak_ptr<SceneObject>> roots;
    };

    // The failure text, or empty on success.
    std::string build(const std::string& name, LoadSceneMode mode);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> scenes_;
    std::vector<Open> open_;
};

}  // namespace Platform
