/*
 * Steps an engine frame by frame and checks when a particle system counts as playing or stopped,
 * and when its stop is reported to handlers on the same object. The fixture puts a ParticleSystem
 * and a StopCounter on one object, and the tests compare the counter with the system's state. A
 * stop by itself or through stop() is reported once, while deactivating the object reports
 * nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "platform/particles/ParticleSystem.h"

namespace {

using namespace Platform;

class StopCounter : public Behaviour, public ParticleSystemStoppedHandler {
public:
    int stops = 0;
    bool throws = false;

    void onParticleSystemStopped() override {
        // Counted before the throw, so a failing handler still shows that it was called.
        ++stops;
        if (throws) throw std::runtime_error("recycle failed");
    }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        object = SceneObject::create("Projectile");
        particles = object->addComponent<ParticleSystem>();
        // Emission and particle lifetime add up to 0.25 + 0.25 = 0.5 s, which is 32 frames of 1/64
        // s.
        particles->duration = 0.25f;
        particles->startLifetime = 0.25f;
        counter = object->addComponent<StopCounter>();
    }

    Engine engine;
    std::shared_ptr<SceneObject> object;
    std::shared_ptr<ParticleSystem> particles;
    std::shared_ptr<StopCounter> counter;
};

TEST_F(ParticleSystemTest, PlaysOnEnableAndStopsByItselfOnceItsParticlesAreGone) {
    EXPECT_TRUE(particles->isPlaying());
    engine.runFrames(31);  // 0.5 s in frames of 1/64
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(counter->stops, 0);
    // Frame 32 completes the 0.5 s; after 31 frames the last particles were still alive.
    engine.runFrames(1);
    EXPECT_TRUE(particles->isStopped());
    EXPECT_EQ(counter->stops, 1);
    engine.runFrames(40);
    particles->stop();
    EXPECT_EQ(counter->stops, 1);  // reported once
}

TEST_F(ParticleSystemTest, LoopPlaysUntilStoppedAndStopReportsOnce) {
    particles->loop = true;
    engine.runFrames(200);
    EXPECT_TRUE(particles->isPlaying());
    particles->stop();
    particles->stop();
    EXPECT_TRUE(particles->isStopped());
    EXPECT_EQ(counter->stops, 1);
    particles->play();
    EXPECT_FLOAT_EQ(particles->time(), 0.0f);
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(ParticleSystemTest, DeactivationStopsSilentlyAndReactivationPlaysAgain) {
    engine.runFrames(10);
    object->setActive(false);
    EXPECT_TRUE(particles->isStopped());
    EXPECT_EQ(counter->stops, 0);
    object->setActive(true);  // a pooled effect taken again
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FLOAT_EQ(particles->time(), 0.0f);
    // The full 32 frames are run again because time restarted at 0; the ten frames before the
    // deactivation do not count.
    engine.runFrames(32);
    EXPECT_EQ(counter->stops, 1);

    // With this off, activating the object no longer starts the system.
    particles->playOnAwake = false;
    object->setActive(false);
    object->setActive(true);
    EXPECT_TRUE(particles->isStopped());
}

TEST_F(ParticleSystemTest, OnlyEnabledHandlersHearAndAThrowingOneIsLogged) {
    const auto second = object->addComponent<StopCounter>();
    const auto off = object->addComponent<StopCounter>();
    off->setEnabled(false);
    counter->throws = true;
    EngineLogCapture log;
    // counter throws during this call, yet second is still told and the exception does not reach
    // the caller.
    particles->stop();
    EXPECT_EQ(counter->stops, 1);
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(off->stops, 0);
    EXPECT_TRUE(log.contains("recycle failed"));
}

}  // namespace
