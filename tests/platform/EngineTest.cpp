/*
 * Checks the engine's frame loop: the order of phases in a step, fixed updates, clocks, error
 * handling, application events and the engine's lifetime. Behaviours write their calls into a
 * shared trail, or run callbacks set by the test, while `step`, `runFrames` and `runFor` move time
 * on. There can be one engine at a time, and ending it destroys its objects, so the fixture holds
 * it in an optional that tests can empty and fill again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/EngineException.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "tests/platform/Trail.h"

namespace {

using namespace Platform;
using PlatformTest::Recorder;
using PlatformTest::Trail;

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine.emplace(); }

    // A fresh engine for the next case of a table.
    void restart() {
        trail->clear();
        engine.reset();
        engine.emplace();
    }

    // Without an object, a new one named after the tag is created, which is how a logged object
    // name can equal the tag.
    std::shared_ptr<Recorder> addRecorder(const std::string& tag, const std::shared_ptr<SceneObject>& object = nullptr) {
        return (object ? object : SceneObject::create(tag))->addComponent<Recorder>(trail, tag);
    }

    // Most tests just use it through the pointer syntax, but it has to hold a value before an
    // object is created.
    std::optional<Engine> engine;
    std::shared_ptr<Trail> trail = std::make_shared<Trail>();
};

TEST_F(EngineTest, StepRunsItsPhasesInOrder) {
    engine->time().setFixedDeltaTime(0.25f);
    const auto object = SceneObject::create("Actor");
    const auto actor = addRecorder("a", object);
    const auto operation = AsyncOperation::completingAfterFrames(1);
    operation->addCompletedHandler([this](AsyncOperation&) { trail->push_back("operation.done"); });
    // The callback is stored in the behaviour itself, so it takes a raw pointer: a shared one
    // would keep the behaviour alive through its own member.
    actor->onStart = [this, self = actor.get()] {
        // The trail is passed as an argument because arguments are copied into the coroutine's
        // frame. A capture would belong to the temporary lambda, which is gone by the time the
        // routine resumes in the next frame.
        self->startRoutine([](std::shared_ptr<Trail> t) -> Routine {
            t->push_back("routine.begin");
            co_await nextFrame();
            t->push_back("routine.resumed");
        }(trail));
    };
    EXPECT_EQ(*trail, (Trail{"a.awake", "a.enable"}));

    engine->step(0.5f);
    // 0.5 s holds two fixed steps of 0.25 s. The routine runs up to its first wait right inside
    // start, and the operation finishes between update and late update.
    EXPECT_EQ(*trail, (Trail{"a.awake", "a.enable", "a.start", "routine.begin", "a.fixed", "a.fixed", "a.update",
                             "operation.done", "a.late"}));
    trail->clear();
    actor->onLateUpdate = [weak = std::weak_ptr<SceneObject>(object)] { destroy(weak.lock()); };
    engine->step(0.5f);
    // The routine resumes after update and before late update. `destroy` is called during late
    // update, and disable and destroy follow within the same step.
    EXPECT_EQ(*trail, (Trail{"a.fixed", "a.fixed", "a.update", "routine.resumed", "a.late", "a.disable", "a.destroy"}));
    EXPECT_EQ(engine->time().frameCount(), 2);
    EXPECT_FALSE(exists(object));
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
    struct Case {
        float fixedDelta;  // 0 keeps the default of 0.02 s
        float frame;
        float timeScale;
        int frames;
        // Whole fixed intervals that fit into frames * frame * timeScale. Three frames of 0.125 s
        // make 0.375 s and so one step of 0.25 s, with the rest left over.
        int fixedSteps;
    };
    for (const Case c : {Case{0.25f, 0.5f, 1.0f, 1, 2}, Case{0.25f, 0.125f, 1.0f, 4, 2}, Case{0.25f, 0.125f, 1.0f, 3, 1},
                         Case{0.25f, 0.5f, 0.5f, 2, 2}, Case{0.25f, 0.5f, 0.0f, 3, 0}, Case{0.0f, 0.5f, 1.0f, 1, 25},
                         Case{0.0f, 0.0f, 1.0f, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << "fixed " << c.fixedDelta << " frame " << c.frame << " scale " << c.timeScale
                                        << " frames " << c.frames);
        // Starts each case from zero, with no time carried over from the previous one.
        restart();
        if (c.fixedDelta > 0.0f) engine->time().setFixedDeltaTime(c.fixedDelta);
        engine->time().setTimeScale(c.timeScale);
        const auto counter = addRecorder("c");
        int steps = 0;
        std::vector<float> deltas;
        counter->recordTicks = false;
        counter->onFixedUpdate = [&] {
            ++steps;
            // During a fixed update, `deltaTime` gives the fixed interval and not the length of
            // the frame.
            deltas.push_back(engine->time().deltaTime());
        };
        engine->runFrames(c.frames, c.frame);
        EXPECT_EQ(steps, c.fixedSteps);
        for (const float d : deltas) EXPECT_EQ(d, engine->time().fixedDeltaTime());
    }
}

TEST_F(EngineTest, ClocksKeepScaledAndUnscaledTime) {
    engine->time().setTimeScale(0.5f);
    engine->runFrames(3, 0.5f);
    // Three frames of 0.5 s at half speed make 0.75 s of scaled time and 1.5 s of unscaled time.
    EXPECT_EQ(engine->time().time(), 0.75f);
    EXPECT_EQ(engine->time().unscaledTime(), 1.5f);
    EXPECT_EQ(engine->time().deltaTime(), 0.25f);
    EXPECT_EQ(engine->time().unscaledDeltaTime(), 0.5f);
    EXPECT_EQ(engine->time().frameCount(), 3);

    engine->runFor(1.0f, 0.25f);
    // `runFor` measures unscaled time: 1 s in frames of 0.25 s adds four frames to the three
    // before, despite the time scale of 0.5.
    EXPECT_EQ(engine->time().frameCount(), 7);
    engine->runFor(1.0f, 0.375f);  // 2.67 frames: three whole ones
    EXPECT_EQ(engine->time().frameCount(), 10);

    EXPECT_THROW(engine->time().setTimeScale(-1.0f), EngineException);
    // The fixed interval must be above zero, whereas a time scale of zero is allowed and simply
    // halts fixed updates.
    EXPECT_THROW(engine->time().setFixedDeltaTime(0.0f), EngineException);
    EXPECT_THROW(engine->step(-0.5f), EngineException);
}

TEST_F(EngineTest, PerFrameCallsGoToEnabledBehavioursActiveInTheHierarchyInCreationOrder) {
    const auto parent = SceneObject::create("Parent");
    parent->setActive(false);
    const auto a = addRecorder("a");
    const auto child = SceneObject::create("Child");
    child->transform()->setParent(parent->transform());
    const auto b = addRecorder("b", child);
    const auto c = addRecorder("c");
    c->setEnabled(false);
    const auto d = addRecorder("d");
    for (const auto& r : {a, b, c, d}) r->recordTicks = false;
    std::vector<std::string> order;
    // Each callback stores its own string, so it does not depend on the loop's variables.
    for (const auto& [r, tag] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}, {d, "d"}})
        r->onUpdate = [&order, tag = std::string(tag)] { order.push_back(tag); };

    engine->step(0.5f);
    // "b" is left out through its inactive parent and "c" through its own flag.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d"}));

    order.clear();
    c->setEnabled(true);
    parent->setActive(true);
    engine->step(0.5f);
    // "b" and "c" return to their places by creation, not behind "d", although they were enabled
    // later.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(EngineTest, AnEscapingExceptionIsLoggedWithItsObjectAndTheLoopGoesOn) {
    const EngineLogCapture capture;
    const auto failing = addRecorder("failing");
    const auto after = addRecorder("after");
    failing->onUpdate = [] { throw std::runtime_error("update broke"); };
    failing->onStart = [] { throw std::runtime_error("start broke"); };

    engine->runFrames(2, 0.5f);
    // Start threw once and is not tried again, while update throws in each of the two frames.
    EXPECT_EQ(capture.exceptions(), (std::vector<std::string>{"start broke", "update broke", "update broke"}));
    ASSERT_FALSE(capture.entries().empty());
    EXPECT_EQ(capture.entries().front().contextName, "failing");
    // The log entry refers to the behaviour weakly, so it has to be locked before comparing.
    EXPECT_EQ(capture.entries().front().context.lock().get(), failing.get());
    // The behaviour created after the failing one still gets both of its updates.
    EXPECT_EQ(std::count(trail->begin(), trail->end(), "after.update"), 2);
    EXPECT_EQ(std::count(trail->begin(), trail->end(), "failing.late"), 2);  // started despite the throw
}

TEST_F(EngineTest, OneEngineAtATimeAndItsObjectsDieWithIt) {
    // The fixture's engine is still alive, so a second one is refused.
    EXPECT_THROW(Engine second, EngineException);
    const auto object = SceneObject::create("Held");
    const auto recorder = addRecorder("r", object);
    engine.reset();
    EXPECT_EQ(*trail, (Trail{"r.awake", "r.enable", "r.disable", "r.destroy"}));
    // The test's own pointer keeps the memory, but the object counts as destroyed.
    EXPECT_TRUE(object->destroyed());
    EXPECT_FALSE(exists(recorder));
    EXPECT_THROW((void)Engine::current(), EngineException);
    EXPECT_THROW((void)SceneObject::create("Orphan"), EngineException);
    // With the first engine gone, a new one may take its place and becomes the current one.
    engine.emplace();
    EXPECT_EQ(&Engine::current(), &*engine);
}

TEST_F(EngineTest, ApplicationEventsReachEnabledBehavioursOnChange) {
    const auto live = addRecorder("live");
    const auto off = addRecorder("off");
    off->setEnabled(false);
    // Drops the awake, enable and disable entries of the setup.
    trail->clear();

    engine->setPaused(true);
    // Already paused, so no second "live.pause" follows.
    engine->setPaused(true);
    engine->setFocused(false);
    engine->setFocused(true);
    engine->setPaused(false);
    EXPECT_EQ(*trail, (Trail{"live.pause", "live.blur", "live.focus", "live.resume"}));

    trail->clear();
    engine->device().preferences().setInt("opened", 3);
    engine->quit();
    // "off" was disabled before, so it gets neither quit nor disable, but it is destroyed all the
    // same.
    EXPECT_EQ(*trail, (Trail{"live.quit", "live.disable", "live.destroy", "off.destroy"}));
    // Quitting writes the pending preference to its file without an explicit save.
    EXPECT_FALSE(engine->device().preferences().hasUnsavedChanges());
    EXPECT_TRUE(std::filesystem::exists(engine->device().preferences().filePath()));
    // The engine object still exists after `quit`, but it refuses to run further frames.
    EXPECT_THROW(engine->step(0.5f), EngineException);
}

}  // namespace
