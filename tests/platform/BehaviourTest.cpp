/*
 * Checks when a behaviour receives its life cycle calls. `Recorder` components write each call as
 * "tag.event" into a shared trail, while the tests switch flags, move objects in the hierarchy and
 * step the engine. Awake and enable come at once when the behaviour becomes active, but start
 * waits for a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/SceneObject.h"
#include "tests/platform/Trail.h"

namespace {

using namespace Platform;
using PlatformTest::Recorder;
using PlatformTest::Trail;

class BehaviourTest : public ::testing::Test {
protected:
    BehaviourTest() { engine.time().setFixedDeltaTime(60.0f); }  // keeps fixed steps out of the trails

    Engine engine;
    std::shared_ptr<Trail> trail = std::make_shared<Trail>();
};

TEST_F(BehaviourTest, AwakeWaitsForActivationAndStartComesBeforeTheFirstUpdate) {
    // Overrides the fixture's long interval so that the 0.5 s step holds exactly one fixed update.
    engine.time().setFixedDeltaTime(0.5f);
    const auto object = SceneObject::create("Sleeper");
    // Has to come before `addComponent`, otherwise awake would run right there.
    object->setActive(false);
    const auto r = object->addComponent<Recorder>(trail, "r");
    engine.step(0.5f);
    EXPECT_TRUE(trail->empty());

    object->setActive(true);
    EXPECT_EQ(*trail, (Trail{"r.awake", "r.enable"}));
    engine.step(0.5f);
    EXPECT_EQ(*trail, (Trail{"r.awake", "r.enable", "r.start", "r.fixed", "r.update", "r.late"}));
}

TEST_F(BehaviourTest, EnableAndDisableFollowTheFlagAndTheHierarchy) {
    const auto parent = SceneObject::create("Parent");
    const auto object = SceneObject::create("Object");
    const auto r = object->addComponent<Recorder>(trail, "r");
    r->recordTicks = false;
    r->setEnabled(false);
    engine.step(0.5f);  // disabled before its start: no start yet
    r->setEnabled(true);
    // Setting the same value again adds no second "r.enable".
    r->setEnabled(true);
    engine.step(0.5f);
    parent->setActive(false);
    object->transform()->setParent(parent->transform());  // now inactive in the hierarchy
    r->setEnabled(false);                                 // flag only: already off
    // The flag is on again, but the parent is inactive, so the enable call waits until the object
    // is detached.
    r->setEnabled(true);
    object->transform()->setParent(nullptr);
    engine.step(0.5f);
    EXPECT_EQ(*trail, (Trail{"r.awake", "r.enable", "r.disable", "r.enable", "r.start", "r.disable", "r.enable"}));
    EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(BehaviourTest, ABehaviourAddedDuringAFrameStartsInTheNextOne) {
    const auto host = SceneObject::create("Host");
    const auto spawner = host->addComponent<Recorder>(trail, "spawner");
    spawner->recordTicks = false;
    // The host owns the component that stores this callback, so a strong pointer here would make a
    // cycle that keeps the host alive.
    spawner->onUpdate = [this, weak = std::weak_ptr<SceneObject>(host)] {
        // Frame 0 is the first step, so "late" is added once only.
        if (engine.time().frameCount() == 0) weak.lock()->addComponent<Recorder>(trail, "late");
    };
    engine.step(0.5f);
    EXPECT_EQ(*trail, (Trail{"spawner.awake", "spawner.enable", "spawner.start", "late.awake", "late.enable"}));
    trail->clear();
    engine.step(0.5f);
    // Start comes ahead of the first update within the same step.
    EXPECT_EQ(*trail, (Trail{"late.start", "late.update", "late.late"}));
}

}  // namespace
