#include "platform/Behaviour.h"

#include <utility>

#include "platform/Engine.h"

namespace Platform {

void Behaviour::setEnabled(bool enabled) {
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
