#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class Behaviour;
class Component;
class Engine;
class Object;
class SceneObject;

namespace detail {
std::shared_ptr<SceneObject> adoptClone(const std::shared_ptr<SceneObject>& clone,
                                        const std::shared_ptr<SceneObject>& parent);
}

// The loaded scene of one engine: it owns the root objects and runs the
// lifecycle of every behaviour (awake, enable, start, disable, destroy) as
// objects and behaviours are added, activated, moved and destroyed. Main
// thread only.
class Scene {
public:
    explicit Scene(Engine& engine);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The roots, in order.
    [[nodiscard]] const std::vector<std::shared_ptr<SceneObject>>& roots() const noexcept { return roots_; }

    // Lets a root survive `loadEmpty`. For an object with a parent it logs a
    // warning and changes nothing.
    void keepAcrossLoads(const std::shared_ptr<SceneObject>& root);
    // Replaces the loaded scene by an empty one: every root not kept across
    // loads is destroyed at once. A destroyed object lets go of its components
    // (they stay valid for whoever holds them); the engine's end also destroys
    // the templates made in it.
    void loadEmpty();

private:
    friend class Behaviour;
    friend class Engine;
    friend class SceneObject;
    friend class Transform;
    friend void destroy(const std::shared_ptr<Object>& object);
    friend void destroyImmediate(const std::shared_ptr<Object>& object);
    friend std::shared_ptr<SceneObject> detail::adoptClone(const std::shared_ptr<SceneObject>& clone,
                                                          const std::shared_ptr<SceneObject>& parent);

    using Hook = void (Behaviour::*)();

    void addRoot(const std::shared_ptr<SceneObject>& object);
    // Remembers a template object, so the engine's end can free template trees.
    void addTemplate(const std::shared_ptr<SceneObject>& object);
    void attach(SceneObject& object, const std::shared_ptr<Component>& component);
    void setActive(SceneObject& object, bool active);
    void setEnabled(Behaviour& behaviour, bool enabled);
    void reparent(SceneObject& object, const std::shared_ptr<SceneObject>& parent);
    // Makes a template root an ordinary object under parent (or a scene root).
    void adopt(const std::shared_ptr<SceneObject>& templateRoot, const std::shared_ptr<SceneObject>& parent);

    void queueDestroy(const std::shared_ptr<Object>& object);
    void destroyNow(const std::shared_ptr<Object>& object);
    void processDestroys();
    void destroyAll();

    void runPendingStarts();
    // Calls hook on every behaviour that is enabled, active in the
    // hierarchy and started, in creation order.
    void forEachTicking(Hook hook);
    // Calls fn on every behaviour between its enable and disable calls.
    void forEachLive(const std::function<void(Behaviour&)>& fn);
    void compact();

    // Runs activated or deactivated when the object's activity in the hierarchy changed.
    void activityChanged(SceneObject& object, bool activeBefore);
    void activated(SceneObject& object);
    void deactivated(SceneObject& object);
    void wakeAndEnable(Behaviour& behaviour);
    void goLive(Behaviour& behaviour);
    void goDead(Behaviour& behaviour);
    void destroyObject(SceneObject& object);
    void destroyComponent(Component& component);
    void detach(SceneObject& object);

    template <class Fn>
    void call(Behaviour& behaviour, Fn fn);

    Engine& engine_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
    std::vector<std::weak_ptr<Behaviour>> behaviours_;  // creation order
    std::vector<std::weak_ptr<Behaviour>> pendingStarts_;
    std::vector<std::shared_ptr<Object>> pendingDestroys_;
    std::vector<std::weak_ptr<SceneObject>> templates_;
    std::size_t templatesCompactAt_ = 64;
};

}  // namespace Platform
