/*
 * Forwards a behaviour's enabling to the current engine's scene and its routines to the engine's
 * routine runner, after checking that the behaviour still has a usable object.
 */
#include "platform/Behaviour.h"

#include <utility>

#include "platform/Engine.h"

namespace Platform {

Behaviour::~Behaviour() {
    // Never left on a list behind: the scene's invariants take it off before
    // it can be freed; this only guards them.
    for (const auto slot : tickSlots_) {
        // One occupied slot is enough, as delistAll is called for the whole behaviour. The engine
        // may already be gone, hence tryCurrent.
        if (slot < 0) continue;
        if (Engine* engine = Engine::tryCurrent()) engine->scene().delistAll(*this);
        break;
    }
}

void Behaviour::setEnabled(bool enabled) {
    // With no live object there is no scene to notify, so only the flag changes.
    if (destroyed() || !sceneObject()) {
        enabled_ = enabled;
        return;
    }
    Engine::current().scene().setEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
    const auto owner = sceneObject();
    return enabled_ && !destroyed() && owner && owner->activeInHierarchy();
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    Engine& engine = Engine::current();
    const auto owner = sceneObject();
    // A disabled behaviour passes this check; only destruction, a missing owner or an inactive
    // object refuses the routine, giving back an empty handle.
    if (destroyed() || !owner || !owner->activeInHierarchy()) {
        engine.log().logError("Routine couldn't be started because the scene object '" + name() + "' is inactive!",
                              this);
        return {};
    }
    return engine.routines().start(selfAs<Behaviour>(), std::move(routine));
}

void Behaviour::stopRoutine(const RoutineHandle& handle) { Engine::current().routines().stop(handle); }

void Behaviour::stopAllRoutines() { Engine::current().routines().stopAll(*this); }

}  // namespace Platform
