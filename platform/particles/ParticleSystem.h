#pragma once

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// A colour drawn between two bounds; particles start with one of them.
struct MinMaxGradient {
    Color colorMin = Color::white();
    Color colorMax = Color::white();

    friend bool operator==(const MinMaxGradient&, const MinMaxGradient&) = default;
};

LUM_VALUE_RECORD(MinMaxGradient, "Platform.MinMaxGradient", "platform", colorMin, colorMax)

// Behaviours on a particle system's object that hear when it stops.
class ParticleSystemStoppedHandler {
public:
    virtual void onParticleSystemStopped() = 0;

protected:
    ~ParticleSystemStoppedHandler() = default;
};

// A particle effect, headless: it plays for `duration` seconds of scaled
// game time (× `simulationSpeed`) and its last particles live `startLifetime`
// seconds more; then, unless it loops, it stops by itself. Each time it
// stops while playing (by itself or through `stop`) every enabled behaviour
// of its object that is a ParticleSystemStoppedHandler hears it once.
// `playOnAwake` plays it whenever it becomes enabled; disabling it stops it
// without a report.
class ParticleSystem : public Behaviour {
public:
    float duration = 1.0f;
    float startLifetime = 0.0f;
    bool loop = false;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    MinMaxGradient startColor;

    // From the start, also when already playing.
    void play();
    void stop();
    [[nodiscard]] bool isPlaying() const noexcept { return playing_; }
    [[nodiscard]] bool isStopped() const noexcept { return !playing_; }
    // Seconds since it was last played.
    [[nodiscard]] float time() const noexcept { return static_cast<float>(time_); }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void reportStopped();

    bool playing_ = false;
    double time_ = 0.0;
};

LUM_RECORD(ParticleSystem, "Platform.ParticleSystem", "platform", duration, startLifetime, loop, playOnAwake,
           simulationSpeed, startColor)

}  // namespace Platform
