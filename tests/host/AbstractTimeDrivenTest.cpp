/*
 * Checks when a time-driven object gets a timer object, which kinds of step reach it, with what
 * delta, and when its timer object goes away. Probes built through make append a line for each
 * execute call to a list they share with the fixture. Nothing is expected in that list until the
 * engine is stepped, so a test sets up probes and clock, steps, and then compares the whole list.
 * Each line starts with the frame count read during the call, which ties a call to its frame as
 * well as to its order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/host/scheduler/AbstractTimeDriven.h"
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "tests/host/HostFixture.h"
#include "tests/host/TimeDrivenProbe.h"

namespace {

using namespace LumHost::scheduler;
using HostTest::Calls;
using HostTest::Kinds;
using HostTest::PlainProbe;

class AbstractTimeDrivenTest : public HostTest::HostFixture {
protected:
    // A 0.25 s step fits exactly twice into the 0.5 s frames used below. Both are exact binary
    // fractions, so the deltas can be compared as text without rounding.
    AbstractTimeDrivenTest() { engine.time().setFixedDeltaTime(0.25f); }

    std::shared_ptr<PlainProbe> make(const std::string& tag, Kinds kinds) {
        return AbstractTimeDriven::create<PlainProbe>(calls, tag, kinds);
    }

    // Held by shared pointer because each probe keeps its own reference and may write for as long
    // as it lives.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

TEST_F(AbstractTimeDrivenTest, EachEnabledKindRunsWithTheStepsGameTime) {
    struct Case {
        const char* name;
        Kinds kinds;
        bool timer, lateTimer;
        Calls calls;  // of one 0.5 s frame with 0.25 s fixed steps, without the frame number
    };
    const Case cases[] = {
        {"default", Kinds{}, true, false, {"p fixed 0.25", "p fixed 0.25"}},
        {"frame too", Kinds{true, true}, true, false, {"p fixed 0.25", "p fixed 0.25", "p frame 0.5"}},
        {"frame only", Kinds{false, true}, true, false, {"p frame 0.5"}},
        {"late kinds", Kinds{false, false, true, true}, false, true,
         {"p lateFixed 0.25", "p lateFixed 0.25", "p lateFrame 0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls->clear();
        auto probe = make("p", c.kinds);
        ASSERT_TRUE(probe->timerObject);
        EXPECT_EQ(probe->timerObject->name(), "Probe");
        EXPECT_EQ(probe->timerObject->transform()->parent(), MonoTimeDirvenFactory::instance().root()->transform());
        EXPECT_EQ(probe->timer != nullptr, c.timer);
        EXPECT_EQ(probe->lateTimer != nullptr, c.lateTimer);
        if (c.lateTimer) {
            EXPECT_TRUE(std::dynamic_pointer_cast<MonoLateTimeDriven>(probe->lateTimer));
        }
        EXPECT_TRUE(probe->enabled());
        Calls expected;
        // The cases share one engine, so the frame number goes on rising and has to be read before
        // the step: the first case expects "0 p fixed 0.25" and the second "1 p fixed 0.25".
        for (const auto& call : c.calls) expected.push_back(std::to_string(engine.time().frameCount()) + " " + call);
        engine.step(0.5f);
        EXPECT_EQ(*calls, expected);
        probe->Dispose();
    }
}

TEST_F(AbstractTimeDrivenTest, AClassThatEnablesNoKindGetsNoTimerObject) {
    // Switches off fixed, the one kind that is on by default, and so leaves all four off.
    const auto probe = make("none", Kinds{false});
    EXPECT_FALSE(probe->needTimerObject());
    EXPECT_EQ(probe->timerObject, nullptr);
    EXPECT_EQ(MonoTimeDirvenFactory::instance().root()->transform()->childCount(), 0);
    EXPECT_FALSE(probe->enabled());
    engine.step(0.5f);
    EXPECT_TRUE(calls->empty());
}

TEST_F(AbstractTimeDrivenTest, NothingRunsAtTimeScaleZeroUnlessTimeScaleIsIgnored) {
    const auto scaled = make("scaled", Kinds{true, true});
    const auto ignoring = make("ignoring", Kinds{true, true});
    ignoring->ignoreTimeScale = true;
    engine.time().setTimeScale(0.0f);
    engine.runFrames(2, 0.5f);
    EXPECT_EQ(*calls, (Calls{"0 ignoring frame 0", "1 ignoring frame 0"}));  // no fixed step at scale 0
    engine.time().setTimeScale(0.5f);
    calls->clear();
    engine.step(0.5f);
    // Half scale turns the 0.5 s frame into 0.25 s of game time, which is one fixed step instead
    // of two. Both probes get their fixed call before either gets its frame call.
    EXPECT_EQ(*calls, (Calls{"2 scaled fixed 0.25", "2 ignoring fixed 0.25", "2 scaled frame 0.25",
                             "2 ignoring frame 0.25"}));
}

TEST_F(AbstractTimeDrivenTest, DisposeAndDestructionDestroyTheTimerObject) {
    auto probe = make("p", Kinds{false, true});
    // Kept apart from the probe because Dispose clears the probe's own pointer, and the test still
    // has to ask whether the object exists.
    const auto timerObject = probe->timerObject;
    probe->setEnabled(false);
    engine.step(0.5f);
    EXPECT_TRUE(calls->empty());
    probe->setEnabled(true);
    engine.step(0.5f);
    EXPECT_EQ(*calls, (Calls{"1 p frame 0.5"}));

    probe->Dispose();
    probe->Dispose();
    EXPECT_EQ(probe->timerObject, nullptr);
    engine.step(0.5f);  // destroyed at the end of this frame; disposed objects are not called
    EXPECT_EQ(calls->size(), 1u);
    EXPECT_FALSE(Platform::exists(timerObject));

    auto dropped = make("dropped", Kinds{false, true});
    const auto droppedTimer = dropped->timerObject;
    // Drops the test's only reference without calling Dispose, so the destructor has to give up
    // the timer object.
    dropped.reset();
    engine.step(0.5f);
    EXPECT_FALSE(Platform::exists(droppedTimer));
    EXPECT_EQ(calls->size(), 1u);
}

}  // namespace
