#pragma once

#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"

namespace Platform {

// A component the engine calls. Lifecycle, all on the main thread and each
// call wrapped (an escaping exception is logged with this object as context):
// - `awake` once, when the object is first active in the hierarchy;
// - `onEnable` / `onDisable` whenever it becomes enabled and active in the
//   hierarchy, and stops being so (disable also comes before destroy);
// - `start` once, before its first fixed update or update;
// - `fixedUpdate` each fixed step, `update` and `lateUpdate` each frame,
//   only while enabled and active in the hierarchy, behaviours in creation order
//   (a behaviour whose class does not override one of these is called once
//   and then left out of that hook's walk: an override must not call
//   Behaviour's own, empty, version);
// - `onDestroy` once, when destroyed, if it had been awoken;
// - `onApplicationPause`, `onApplicationFocus`, `onApplicationQuit` while enabled.
class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const noexcept { return enabled_; }
    // Enabling or disabling gives the enable or disable call at once when
    // the object is active in the hierarchy.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait, then resumes it once a
    // frame, after the updates, while its wait is over. It ends with the
    // coroutine, with this behaviour's destruction or its object's
    // deactivation (not with disabling), or when stopped; an exception ends it
    // and is logged with this object. On an object inactive in the hierarchy
    // nothing starts and an error is logged.
    RoutineHandle startRoutine(Routine routine);
    // Ends the routine without resuming it again; nothing when it has ended.
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

protected:
    Behaviour() { isBehaviour_ = true; }
    ~Behaviour() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Behaviour's own versions mark the hook as not overridden.
    virtual void fixedUpdate() { skipsHooks_ |= skipsFixedUpdate; }
    virtual void update() { skipsHooks_ |= skipsUpdate; }
    virtual void lateUpdate() { skipsHooks_ |= skipsLateUpdate; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Scene;
    friend class Engine;

    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // between its enable and its disable call
    bool started_ = false;
    bool startQueued_ = false;

    // The frame hooks found not overridden (bit i: the scene's list i).
    enum : std::uint8_t { skipsFixedUpdate = 1, skipsUpdate = 2, skipsLateUpdate = 4 };
    std::uint8_t skipsHooks_ = 0;
    // Place in creation order, and the index in each of the scene's lists
    // (fixed update, update, late update, live); -1 when not on it.
    std::uint64_t tickOrder_ = 0;
    std::array<std::int32_t, 4> tickSlots_{-1, -1, -1, -1};
};

}  // namespace Platform
