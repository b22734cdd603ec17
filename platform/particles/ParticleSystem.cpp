/*
 * Runs a playback clock that update advances while playing_ is set. A non-looping effect ends
 * through stop, the path that notifies the handlers.
 */
#include "platform/particles/ParticleSystem.h"

#include <exception>
#include <memory>

#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Platform {

void ParticleSystem::play() {
    playing_ = true;
    time_ = 0.0;
}

void ParticleSystem::stop() {
    if (!playing_) return;
    // Cleared before the report, so a handler that calls play() leaves the effect running.
    playing_ = false;
    reportStopped();
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() { playing_ = false; }

void ParticleSystem::update() {
    if (!playing_) return;
    time_ += static_cast<double>(Engine::current().time().deltaTime()) * simulationSpeed;
    // With duration 1 and startLifetime 0.5, the first update that brings time_ to 1.5 or more
    // stops it.
    if (!loop && time_ >= static_cast<double>(duration) + startLifetime) stop();
}

void ParticleSystem::reportStopped() {
    const auto object = sceneObject();
    if (!object) return;
    for (const auto& behaviour : object->getComponents<Behaviour>()) {
        auto* handler = dynamic_cast<ParticleSystemStoppedHandler*>(behaviour.get());
        if (handler == nullptr || !behaviour->isActiveAndEnabled()) continue;
        // A throwing handler is logged and the remaining ones still hear the stop.
        try {
            handler->onParticleSystemStopped();
        } catch (...) {
            Debug::logException(std::current_exception(), behaviour.get());
        }
    }
}

}  // namespace Platform
