#pragma once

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
//   only while enabled and active in the hierarchy, behaviours in creation order;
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
    Behaviour() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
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
};

}  // namespace Platform
