#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

    // The behaviours a walk visits, one list per frame hook and one of every
    // live behaviour (for the application events), each in creation order.
    // An entry leaves by becoming a tombstone (its slot stored in the
    // behaviour, so leaving is O(1)); a behaviour coming back takes its own
    // tombstone again when it is still there, else it is inserted at its
    // place in creation order. Tombstones are dropped by `compact`.
    enum TickList : std::size_t { fixedUpdateList, updateList, lateUpdateList, liveList, tickListCount };
    struct TickEntry {
        Behaviour* behaviour;  // none for a tombstone
        std::uint64_t order;   // creation order, kept by tombstones
    };
    struct Ticking {
        std::vector<TickEntry> entries;
        std::size_t tombstones = 0;
        std::vector<std::size_t*> cursors;  // the walks in progress over this list
    };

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
    // Calls the list's hook on every behaviour that is enabled, active in the
    // hierarchy, started and overrides it, in creation order. A behaviour
    // that becomes so during the walk is called in it when it comes after
    // the one being called; one that stops being so is not called again.
    void forEachTicking(TickList list);
    // Calls fn on every behaviour between its enable and disable calls.
    void forEachLive(const std::function<void(Behaviour&)>& fn);
    // Whether `compact` has tombstones to drop.
    [[nodiscard]] bool needsCompact() const noexcept;
    void compact();

    // Puts the behaviour on, or takes it off, each list as its state says.
    void retick(Behaviour& behaviour);
    void enlist(Behaviour& behaviour, TickList list);
    void delist(Behaviour& behaviour, TickList list);
    void delistAll(Behaviour& behaviour);
    void clearTicking();
    // Runs fn over the list's entries with a cursor that insertions keep in place.
    template <class Fn>
    void walk(TickList list, Fn fn);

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
    // The object's behaviours, in addition order.
    static std::vector<std::shared_ptr<Behaviour>> behavioursOf(const SceneObject& object);

    Engine& engine_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
    std::array<Ticking, tickListCount> ticking_;
    std::uint64_t nextOrder_ = 0;
    int walks_ = 0;
    // Behaviours taken off a list during a walk, held until the walk ends
    // (a hook may destroy the behaviour being called).
    std::vector<std::shared_ptr<Behaviour>> heldDuringWalk_;
    std::vector<std::weak_ptr<Behaviour>> pendingStarts_;
    std::vector<std::shared_ptr<Object>> pendingDestroys_;
    std::vector<std::weak_ptr<SceneObject>> templates_;
    std::size_t templatesCompactAt_ = 64;
};

}  // namespace Platform
