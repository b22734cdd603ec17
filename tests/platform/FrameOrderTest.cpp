// The orders the frame loop promises, pinned case by case: behaviours tick in
// creation order (components in addition order, across objects too), start
// comes once before the first fixed update and update, a destroyed object's
// hooks are never called again, and an object enabled during a frame ticks
// from its place in creation order on.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "tests/platform/Trail.h"

namespace {

using namespace Platform;
using PlatformTest::Plain;
using PlatformTest::Recorder;
using PlatformTest::Trail;

// A recorder that also inherits its hooks further down.
class DerivedRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

// Writes only its update and nothing else.
class UpdateOnly : public Behaviour {
public:
    UpdateOnly(std::shared_ptr<Trail> trail, std::string tag) : trail_(std::move(trail)), tag_(std::move(tag)) {}

protected:
    void update() override { trail_->push_back(tag_ + ".update"); }

private:
    std::shared_ptr<Trail> trail_;
    std::string tag_;
};

class FrameOrderTest : public ::testing::Test {
protected:
    FrameOrderTest() { engine.time().setFixedDeltaTime(60.0f); }  // keeps fixed steps out of the trails

    std::shared_ptr<Recorder> add(const std::shared_ptr<SceneObject>& object, const std::string& tag) {
        return object->addComponent<Recorder>(trail, tag);
    }
    // One frame's trail.
    Trail frame(float dt = 0.5f) {
        trail->clear();
        engine.step(dt);
        return *trail;
    }

    Engine engine;
    std::shared_ptr<Trail> trail = std::make_shared<Trail>();
};

TEST_F(FrameOrderTest, BehavioursTickInCreationOrderWhateverTheOrderOfTheirEnabling) {
    const auto x = SceneObject::create("X");
    const auto y = SceneObject::create("Y");
    const auto x1 = add(x, "x1");
    const auto x2 = add(x, "x2");
    const auto y1 = add(y, "y1");
    const auto x3 = add(x, "x3");  // added to X after y1: ticks after it
    engine.step(0.5f);

    const Trail all{"x1.update", "x2.update", "y1.update", "x3.update",
                    "x1.late",   "x2.late",   "y1.late",   "x3.late"};
    EXPECT_EQ(frame(), all);

    x2->setEnabled(false);
    x1->setEnabled(false);
    EXPECT_EQ(frame(), (Trail{"y1.update", "x3.update", "y1.late", "x3.late"}));
    x2->setEnabled(true);  // enabled again in the other order
    x1->setEnabled(true);
    trail->clear();
    EXPECT_EQ(frame(), all);

    x->setActive(false);
    y->setActive(false);
    y->setActive(true);
    x->setActive(true);
    trail->clear();
    EXPECT_EQ(frame(), all);

    trail->clear();
    engine.setPaused(true);
    EXPECT_EQ(*trail, (Trail{"x1.pause", "x2.pause", "y1.pause", "x3.pause"}));
    engine.setPaused(false);
}

TEST_F(FrameOrderTest, PooledObjectsComeBackInCreationOrder) {
    constexpr int kCount = 60;
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(SceneObject::create("O" + std::to_string(i)));
        objects.back()->addComponent<UpdateOnly>(trail, std::to_string(i));
        objects.back()->addComponent<Plain>();
    }
    std::vector<bool> active(kCount, true);
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 40; ++round) {
        // A pool's traffic: some go back, some come out, in no order.
        const int changes = static_cast<int>(next() % 12);
        for (int c = 0; c < changes; ++c) {
            const auto at = static_cast<std::size_t>(next() % kCount);
            active[at] = !active[at];
            objects[at]->setActive(active[at]);
        }
        Trail expected;
        for (int i = 0; i < kCount; ++i)
            if (active[static_cast<std::size_t>(i)]) expected.push_back(std::to_string(i) + ".update");
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_EQ(frame(), expected);
    }
}

TEST_F(FrameOrderTest, ObjectsTakenOutOfAPoolDuringAWalkTickOnceFromTheirPlace) {
    constexpr int kCount = 40;
    static constexpr int kWalker = 20;
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(SceneObject::create("O" + std::to_string(i)));
        add(objects.back(), std::to_string(i))->recordTicks = false;
    }
    const auto walker = objects[kWalker]->getComponent<Recorder>();
    for (int i = 0; i < kCount; ++i)
        objects[static_cast<std::size_t>(i)]->getComponent<Recorder>()->onUpdate = [this, i] {
            trail->push_back(std::to_string(i));
        };
    engine.step(0.5f);
    for (int i = 0; i < kCount; ++i)
        if (i % 4 != 0 && i != kWalker) objects[static_cast<std::size_t>(i)]->setActive(false);
    engine.runFrames(2, 0.5f);  // the pooled ones' places are long gone

    walker->onUpdate = [&] {
        trail->push_back(std::to_string(kWalker));
        for (int i = kCount - 1; i >= 0; --i) objects[static_cast<std::size_t>(i)]->setActive(true);
        walker->onUpdate = [this] { trail->push_back(std::to_string(kWalker)); };
    };
    Trail expected;
    for (int i = 0; i < kCount; ++i)
        if (i > kWalker || i % 4 == 0 || i == kWalker) expected.push_back(std::to_string(i));
    Trail updates;
    for (const auto& line : frame())
        if (line.find('.') == std::string::npos) updates.push_back(line);
    EXPECT_EQ(updates, expected);

    expected.clear();
    for (int i = 0; i < kCount; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(frame(), expected);
}

TEST_F(FrameOrderTest, StartComesOnceBeforeTheFirstFixedUpdateAndUpdate) {
    engine.time().setFixedDeltaTime(0.5f);
    const auto object = SceneObject::create("Object");
    const auto early = add(object, "early");
    const auto waiting = add(object, "waiting");
    waiting->setEnabled(false);
    EXPECT_EQ(frame(), (Trail{"early.start", "early.fixed", "early.update", "early.late"}));

    waiting->setEnabled(true);
    EXPECT_EQ(frame(), (Trail{"waiting.start", "early.fixed", "waiting.fixed", "early.update", "waiting.update",
                              "early.late", "waiting.late"}));

    waiting->setEnabled(false);
    object->setActive(false);
    object->setActive(true);
    waiting->setEnabled(true);  // no second start
    EXPECT_EQ(frame(), (Trail{"early.fixed", "waiting.fixed", "early.update", "waiting.update", "early.late",
                              "waiting.late"}));

    const auto derived = object->addComponent<DerivedRecorder>(trail, "derived");
    EXPECT_EQ(frame(), (Trail{"derived.start", "early.fixed", "waiting.fixed", "derived.fixed", "early.update",
                              "waiting.update", "derived.update", "early.late", "waiting.late", "derived.late"}));
}

TEST_F(FrameOrderTest, ADestroyedObjectsHooksAreNeverCalledAgain) {
    const auto a = add(SceneObject::create("A"), "a");
    const auto bObject = SceneObject::create("B");
    const auto b = add(bObject, "b");
    const auto c = add(SceneObject::create("C"), "c");
    engine.step(0.5f);

    // Destroyed at the end of the frame: its hooks of this frame still run.
    a->onUpdate = [weak = std::weak_ptr<SceneObject>(bObject)] { destroy(weak.lock()); };
    EXPECT_EQ(frame(), (Trail{"a.update", "b.update", "c.update", "a.late", "b.late", "c.late", "b.disable",
                              "b.destroy"}));
    a->onUpdate = nullptr;
    EXPECT_EQ(frame(), (Trail{"a.update", "c.update", "a.late", "c.late"}));
    engine.setPaused(true);
    engine.setPaused(false);
    EXPECT_EQ(frame(), (Trail{"a.update", "c.update", "a.late", "c.late"}));
}

TEST_F(FrameOrderTest, ABehaviourDestroyedAtOnceDuringAWalkIsSkipped) {
    const auto a = add(SceneObject::create("A"), "a");
    const auto bObject = SceneObject::create("B");
    const auto b = add(bObject, "b");
    const auto selfObject = SceneObject::create("Self");
    const auto self = add(selfObject, "self");
    const auto c = add(SceneObject::create("C"), "c");
    engine.step(0.5f);

    a->onUpdate = [weak = std::weak_ptr<SceneObject>(bObject)] { destroyImmediate(weak.lock()); };
    self->onUpdate = [weak = std::weak_ptr<SceneObject>(selfObject)] { destroyImmediate(weak.lock()); };
    EXPECT_EQ(frame(), (Trail{"a.update", "b.disable", "b.destroy", "self.update", "self.disable", "self.destroy",
                              "c.update", "a.late", "c.late"}));
    a->onUpdate = nullptr;
    EXPECT_EQ(frame(), (Trail{"a.update", "c.update", "a.late", "c.late"}));

    // A lone component destroyed at once in its own late update.
    c->onLateUpdate = [weak = std::weak_ptr<Recorder>(c)] { destroyImmediate(weak.lock()); };
    EXPECT_EQ(frame(), (Trail{"a.update", "c.update", "a.late", "c.late", "c.disable", "c.destroy"}));
    EXPECT_EQ(frame(), (Trail{"a.update", "a.late"}));
}

TEST_F(FrameOrderTest, AnObjectEnabledDuringAFrameTicksFromItsPlaceInCreationOrder) {
    const auto earlierObject = SceneObject::create("Earlier");
    const auto earlier = add(earlierObject, "earlier");
    const auto a = add(SceneObject::create("A"), "a");
    const auto laterObject = SceneObject::create("Later");
    const auto later = add(laterObject, "later");
    const auto freshObject = SceneObject::create("Fresh");
    freshObject->setActive(false);
    const auto fresh = add(freshObject, "fresh");
    engine.step(0.5f);  // earlier and later have started; fresh never has
    earlierObject->setActive(false);
    laterObject->setActive(false);

    a->onUpdate = [&] {
        earlierObject->setActive(true);
        laterObject->setActive(true);
        freshObject->setActive(true);
        a->onUpdate = nullptr;
    };
    // Earlier than the walker: its update waits for the next frame, its
    // late update comes this frame; later: this frame's update already;
    // never started: awake and enable at once, start in the next frame.
    EXPECT_EQ(frame(), (Trail{"a.update", "earlier.enable", "later.enable", "fresh.awake", "fresh.enable",
                              "later.update", "earlier.late", "a.late", "later.late"}));
    EXPECT_EQ(frame(), (Trail{"fresh.start", "earlier.update", "a.update", "later.update", "fresh.update",
                              "earlier.late", "a.late", "later.late", "fresh.late"}));

    // Enabled during the late updates: the same rule.
    earlier->setEnabled(false);
    later->setEnabled(false);
    a->onLateUpdate = [&] {
        earlier->setEnabled(true);
        later->setEnabled(true);
        a->onLateUpdate = nullptr;
    };
    // Earlier than the walker: no late update this frame; later: its late update comes.
    EXPECT_EQ(frame(), (Trail{"a.update", "fresh.update", "a.late", "earlier.enable", "later.enable", "later.late",
                              "fresh.late"}));
    EXPECT_EQ(frame(), (Trail{"earlier.update", "a.update", "later.update", "fresh.update", "earlier.late", "a.late",
                              "later.late", "fresh.late"}));
}

TEST_F(FrameOrderTest, AnObjectEnabledDuringAFixedStepTicksInItAndAfter) {
    engine.time().setFixedDeltaTime(0.25f);
    const auto a = add(SceneObject::create("A"), "a");
    const auto laterObject = SceneObject::create("Later");
    const auto later = add(laterObject, "later");
    const auto freshObject = SceneObject::create("Fresh");
    freshObject->setActive(false);
    const auto fresh = add(freshObject, "fresh");
    engine.step(0.5f);
    laterObject->setActive(false);

    a->onFixedUpdate = [&] {
        laterObject->setActive(true);
        freshObject->setActive(true);
        a->onFixedUpdate = nullptr;
    };
    // The never-started one starts before the second fixed step.
    EXPECT_EQ(frame(), (Trail{"a.fixed", "later.enable", "fresh.awake", "fresh.enable", "later.fixed", "fresh.start",
                              "a.fixed", "later.fixed", "fresh.fixed", "a.update", "later.update", "fresh.update",
                              "a.late", "later.late", "fresh.late"}));
}

TEST_F(FrameOrderTest, HooksThatDisableOrReEnableDuringAWalk) {
    const auto z = add(SceneObject::create("Z"), "z");
    const auto a = add(SceneObject::create("A"), "a");
    const auto b = add(SceneObject::create("B"), "b");
    const auto c = add(SceneObject::create("C"), "c");
    engine.step(0.5f);

    a->onUpdate = [&] {
        b->setEnabled(false);  // a later one: skipped from now on
        z->setEnabled(false);  // an earlier one, off and on again: not called twice
        z->setEnabled(true);
        a->setEnabled(false);  // itself, off and on again
        a->setEnabled(true);
        a->onUpdate = nullptr;
    };
    EXPECT_EQ(frame(), (Trail{"z.update", "a.update", "b.disable", "z.disable", "z.enable", "a.disable", "a.enable",
                              "c.update", "z.late", "a.late", "c.late"}));

    b->setEnabled(true);
    c->onUpdate = [&] {
        b->setEnabled(false);  // an earlier one: its update of this frame is done, its late update is not
        c->onUpdate = nullptr;
    };
    trail->clear();
    EXPECT_EQ(frame(), (Trail{"z.update", "a.update", "b.update", "c.update", "b.disable", "z.late", "a.late",
                              "c.late"}));
}

TEST_F(FrameOrderTest, InactiveAndDisabledBehavioursAreLeftAlone) {
    const auto pooled = SceneObject::create("Pooled");
    const auto inPool = add(pooled, "pooled");
    const auto off = add(SceneObject::create("Off"), "off");
    const auto on = add(SceneObject::create("On"), "on");
    engine.step(0.5f);
    pooled->setActive(false);
    off->setEnabled(false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), (Trail{"on.update", "on.late"}));
    pooled->setActive(true);
    EXPECT_EQ(frame(), (Trail{"pooled.update", "on.update", "pooled.late", "on.late"}));
}

}  // namespace
