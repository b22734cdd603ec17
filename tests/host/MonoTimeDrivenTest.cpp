/*
 * Checks the order in which a timer component calls its callbacks, what happens when the lists
 * change or a callback throws during a walk, and when a shared timer object is destroyed.
 * Callbacks append names to the fixture's list while the engine steps. The plain list and the
 * priority lists are separate, and a priority registration returns the action that removes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/scheduler/MonoTimeDriven.h"
#include "platform/EngineLogCapture.h"
#include "platform/SceneObject.h"
#include "tests/host/HostFixture.h"

namespace {

using namespace LumHost::scheduler;
using Action = MonoTimeDriven::Action;
using Calls = std::vector<std::string>;

class MonoTimeDrivenTest : public HostTest::HostFixture {
protected:
    // The tests run at most a few half-second frames, which never add up to a 60 s step, so fixed
    // callbacks stay out of the way.
    MonoTimeDrivenTest() { engine.time().setFixedDeltaTime(60.0f); }  // frames only, unless a test says otherwise

    Action note(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }

    std::shared_ptr<Platform::SceneObject> object = Platform::SceneObject::create("Timer");
    // Has to be declared after the object, because members are initialised in declaration order
    // and this one is added to it.
    std::shared_ptr<MonoTimeDriven> timer = object->addComponent<MonoTimeDriven>();
    Calls calls;
};

TEST_F(MonoTimeDrivenTest, PlainListRunsBeforeThePriorityListsLowestFirst) {
    engine.time().setFixedDeltaTime(0.5f);
    (void)timer->registerPrioritsedFrameTimeCallback(MonoTimePriority::Normal, note("normal"));
    (void)timer->registerPrioritsedFrameTimeCallback(MonoTimePriority::VeryEarly, note("veryEarly"));
    timer->registerFrameTimeCallback(note("plain1"));
    (void)timer->registerPrioritsedFrameTimeCallback(MonoTimePriority::VeryLate, note("veryLate"));
    timer->registerFrameTimeCallback(note("plain2"));
    timer->registerFixedTimeCallback(note("fixed"));

    engine.step(0.5f);
    // Registration order counts within the plain list, but the priority entries follow their
    // level: veryEarly comes before normal although it was registered later. The fixed step of the
    // same frame comes ahead of them all.
    EXPECT_EQ(calls, (Calls{"fixed", "plain1", "plain2", "veryEarly", "normal", "veryLate"}));
}

TEST_F(MonoTimeDrivenTest, AWalkSeesAppendsAndPassesOverTheEntryMovedIntoARemovedPlace) {
    // Declared before the registration because the callback captures it by reference, and it is
    // assigned only when the registration returns. It must stay in scope for as long as the
    // callback can run.
    Action removeSelf;
    timer->registerFrameTimeCallback(note("plain"));
    removeSelf = timer->registerPrioritsedFrameTimeCallback(MonoTimePriority::Normal, [this, &removeSelf] {
        calls.push_back("a");
        removeSelf();  // removes the entry now running: b moves into its place
    });
    (void)timer->registerPrioritsedFrameTimeCallback(MonoTimePriority::Normal, note("b"));
    (void)timer->registerPrioritsedFrameTimeCallback(MonoTimePriority::Normal, [this] {
        calls.push_back("c");
        if (calls.size() < 5) timer->registerFrameTimeCallback(note("too late for plain"));
        (void)timer->registerPrioritsedFrameTimeCallback(MonoTimePriority::Normal, note("appended"));
    });

    engine.step(0.5f);
    // With a, b, c in the list, removing a at place 0 moves b there, and the walk goes on at place
    // 1 with c. The entry c appends is still reached, whereas the plain list has already been
    // walked in this frame.
    EXPECT_EQ(calls, (Calls{"plain", "a", "c", "appended"}));
    calls.clear();
    engine.step(0.5f);
    // Now b has its turn again, and c appends a second entry that runs in the same walk, hence two
    // at the end.
    EXPECT_EQ(calls, (Calls{"plain", "too late for plain", "b", "c", "appended", "appended"}));
}

TEST_F(MonoTimeDrivenTest, AThrowingCallbackEndsThatStepsWalk) {
    const Platform::EngineLogCapture capture;
    timer->registerFrameTimeCallback(note("first"));
    timer->registerFrameTimeCallback([] { throw std::runtime_error("tick broke"); });
    timer->registerFrameTimeCallback(note("skipped"));
    // Two frames show that the throwing callback stays registered: it throws again, and the one
    // behind it is not reached in either frame.
    engine.runFrames(2, 0.5f);
    EXPECT_EQ(calls, (Calls{"first", "first"}));
    EXPECT_EQ(capture.exceptions(), (std::vector<std::string>{"tick broke", "tick broke"}));
    EXPECT_EQ(capture.entries().front().contextName, "Timer");
}

TEST_F(MonoTimeDrivenTest, ABadPriorityRegistersNothing) {
    EXPECT_THROW((void)timer->registerPrioritsedFrameTimeCallback(static_cast<MonoTimePriority>(5), note("x")),
                 LumEngine::ArgumentOutOfRangeException);
    EXPECT_THROW((void)timer->registerPrioritsedFixedTimeCallback(static_cast<MonoTimePriority>(-1), note("x")),
                 LumEngine::ArgumentOutOfRangeException);
    // A refused registration must not leave its list marked as in use.
    EXPECT_FALSE(timer->pFrameTimeInUse);
    EXPECT_FALSE(timer->pFixedTimeInUse);
    engine.step(0.5f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MonoTimeDrivenTest, TheLastRemovalDestroysASharedTimerObjectUnlessPersistent) {
    for (const bool persistent : {false, true}) {
        SCOPED_TRACE(persistent ? "persistent" : "not persistent");
        auto& factory = MonoTimeDirvenFactory::instance();
        const auto shared = factory.getSharedMonoTimerObject("Shared");
        EXPECT_EQ(factory.getSharedMonoTimerObject("Shared"), shared);
        const auto component = shared->addComponent<MonoTimeDriven>();
        // Set ahead of the removals, because the last of them decides whether the object is
        // destroyed.
        component->persistentTimer = persistent;
        const Action removeA = component->registerPrioritsedFrameTimeCallback(MonoTimePriority::Early, note("a"));
        const Action removeB = component->registerPrioritsedFixedTimeCallback(MonoTimePriority::Late, note("b"));

        removeA();
        EXPECT_TRUE(component->pFixedTimeInUse);
        EXPECT_FALSE(component->pFrameTimeInUse);
        removeB();
        removeB();  // finds nothing, checks again
        engine.step(0.5f);
        EXPECT_EQ(Platform::exists(shared), persistent);
        EXPECT_EQ(factory.getSharedMonoTimerObject("Shared") == shared, persistent);
        // In the non-persistent round the comparison above made the factory hand out a new object
        // under this name, so the name is cleared before the persistent round.
        if (!persistent) factory.removeSharedMonoTimerObject("Shared");
        engine.step(0.5f);
    }
}

}  // namespace
