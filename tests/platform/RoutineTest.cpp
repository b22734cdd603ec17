/*
 * Checks how routines started on a behaviour are resumed, nested, stopped and ended with their
 * object. Coroutines write a label with the current frame number into a shared list of steps, the
 * engine is advanced by hand in quarter-second frames, and the list is compared with the expected
 * order. Work done before the first step and work done inside it both read frame 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "tests/platform/Trail.h"

namespace {

using namespace Platform;
using PlatformTest::Plain;
using PlatformTest::Trail;

// "<label>@<frame>" for each step a routine took.
using Steps = std::vector<std::string>;

class RoutineTest : public ::testing::Test {
protected:
    // Sixty seconds is longer than the time a test here runs, which keeps fixed steps away from
    // the frame steps being checked.
    RoutineTest() { engine.time().setFixedDeltaTime(60.0f); }

    void mark(const std::string& label) { steps.push_back(label + "@" + std::to_string(engine.time().frameCount())); }

    // The parameters are taken by value so that the coroutine keeps its own copies; a reference to
    // a caller's temporary would dangle once the routine had suspended.
    Routine waitThen(Wait wait, std::string label) {
        mark(label + ".begin");
        co_await std::move(wait);
        mark(label + ".end");
    }

    // Declared before the objects, so it is built ahead of them and destroyed after them.
    Engine engine;
    std::shared_ptr<SceneObject> object = SceneObject::create("Runner");
    std::shared_ptr<Plain> host = object->addComponent<Plain>();
    Steps steps;
};

TEST_F(RoutineTest, WaitsForTheNextFrameSecondsOrAnOperation) {
    const auto operation = AsyncOperation::completingAfterFrames(3);
    host->startRoutine(waitThen(nextFrame(), "frame"));
    host->startRoutine(waitThen(waitForSeconds(1.0f), "seconds"));
    host->startRoutine(waitThen(waitForSeconds(0.0f), "zero"));
    host->startRoutine(waitThen(operation, "operation"));
    // Waits started before the first step can already end in frame 0. One second needs four frames
    // of 0.25, which is frame 3, and the three-frame operation ends in frame 2.
    engine.runFrames(5, 0.25f);
    EXPECT_EQ(steps, (Steps{"frame.begin@0", "seconds.begin@0", "zero.begin@0", "operation.begin@0", "frame.end@0",
                            "zero.end@0", "operation.end@2", "seconds.end@3"}));
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZero) {
    engine.time().setTimeScale(0.0f);
    const auto handle = host->startRoutine(waitThen(waitForSeconds(0.5f), "paused"));
    // At scale zero these four frames add no game time, so the full 0.5 s is still to come; the
    // next two frames, numbered 4 and 5, supply it.
    engine.runFrames(4, 0.25f);
    EXPECT_TRUE(handle.running());
    engine.time().setTimeScale(1.0f);
    engine.runFrames(2, 0.25f);
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(steps, (Steps{"paused.begin@0", "paused.end@5"}));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInsideItsCallerAndPassesItsExceptionOn) {
    const EngineLogCapture capture;
    // Captures live in the lambda object and not in the coroutine's frame, so the lambda has to be
    // a named local that outlives each resumption. The outer lambda holds its own copy of this
    // one.
    const auto inner = [this](bool fail) -> Routine {
        mark("inner.begin");
        co_await nextFrame();
        if (fail) throw std::runtime_error("inner broke");
        mark("inner.end");
    };
    const auto outer = [this, inner](bool fail) -> Routine {
        mark("outer.begin");
        co_await inner(fail);
        mark("outer.end");
    };
    host->startRoutine(outer(false));
    engine.runFrames(2, 0.25f);
    EXPECT_EQ(steps, (Steps{"outer.begin@0", "inner.begin@0", "inner.end@0", "outer.end@0"}));

    steps.clear();
    const auto handle = host->startRoutine(outer(true));
    engine.runFrames(2, 0.25f);
    // The throw replaces both end marks: it leaves the inner routine, comes out of the co_await in
    // the outer one and ends that too. The engine logs it with the host's object as context.
    EXPECT_EQ(steps, (Steps{"outer.begin@2", "inner.begin@2"}));
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(capture.exceptions(), (std::vector<std::string>{"inner broke"}));
    EXPECT_EQ(capture.entries().front().contextName, "Runner");
}

TEST_F(RoutineTest, RoutinesEndWithTheirObjectButNotWhenTheBehaviourIsDisabled) {
    const auto looping = [this](std::string label) -> Routine {
        while (true) {
            co_await nextFrame();
            mark(label);
        }
    };
    const auto kept = host->startRoutine(looping("kept"));
    // Disabling the behaviour does not suspend its routines, whereas deactivating the object below
    // ends them at once, before another step.
    host->setEnabled(false);
    engine.step(0.25f);
    EXPECT_EQ(steps, (Steps{"kept@0"}));

    object->setActive(false);
    EXPECT_FALSE(kept.running());
    const EngineLogCapture capture;
    const auto refused = host->startRoutine(looping("refused"));
    EXPECT_FALSE(refused.running());
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Routine couldn't be started because the scene object 'Runner' is inactive!"}));

    object->setActive(true);
    const auto stopped = host->startRoutine(looping("stopped"));
    const auto destroyed = host->startRoutine(looping("destroyed"));
    host->stopRoutine(stopped);
    engine.step(0.25f);
    destroy(object);
    engine.step(0.25f);
    EXPECT_FALSE(destroyed.running());
    engine.step(0.25f);
    // The stopped routine never reaches its first mark. The destroyed one still marks frame 2,
    // because destruction waits for the end of that frame, and the last step adds nothing.
    EXPECT_EQ(steps, (Steps{"kept@0", "destroyed@1", "destroyed@2"}));
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrStartAnother) {
    // Captured by reference because the handle exists only after startRoutine returns; the routine
    // first reads it after its first wait, when it has been assigned.
    RoutineHandle self;
    const auto stopsItself = [this, &self]() -> Routine {
        co_await nextFrame();
        host->stopRoutine(self);
        mark("after stop");  // the current step still finishes
        co_await nextFrame();
        mark("never");
    };
    self = host->startRoutine(stopsItself());
    const auto starter = [this]() -> Routine {
        co_await nextFrame();
        host->startRoutine(waitThen(nextFrame(), "child"));
    };
    host->startRoutine(starter());
    engine.runFrames(3, 0.25f);
    // The child begins within the step that starts it, but its own wait for the next frame is not
    // met until frame 1.
    EXPECT_EQ(steps, (Steps{"after stop@0", "child.begin@0", "child.end@1"}));
}

}  // namespace
