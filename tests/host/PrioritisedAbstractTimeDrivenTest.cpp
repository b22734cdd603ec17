/*
 * Checks that objects with the same list id share one timer object, run by priority on it, and
 * keep it alive between them. Each probe asks for frame steps and writes a line for every call to
 * a common list. The shared object is expected to go once its last registrant has been disposed or
 * destroyed, unless the probes are persistent. Destruction shows after the engine has stepped, so
 * tests step before they ask whether the object exists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "framework/host/scheduler/PrioritisedAbstractTimeDriven.h"
#include "tests/host/HostFixture.h"
#include "tests/host/TimeDrivenProbe.h"

namespace {

using namespace LumHost::scheduler;
using HostTest::Calls;
using HostTest::Kinds;
using HostTest::PrioritisedProbe;

class PrioritisedAbstractTimeDrivenTest : public HostTest::HostFixture {
protected:
    PrioritisedAbstractTimeDrivenTest() { engine.time().setFixedDeltaTime(60.0f); }

    std::shared_ptr<PrioritisedProbe> make(const std::string& tag, const std::string& listId, MonoTimePriority priority,
                                           bool persistent = false) {
        return LumHost::scheduler::AbstractTimeDriven::create<PrioritisedProbe>(calls, tag, Kinds{false, true}, listId,
                                                                                priority, persistent);
    }

    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

TEST_F(PrioritisedAbstractTimeDrivenTest, ObjectsOfOneListShareATimerAndRunByPriority) {
    const auto normal = make("normal", "ui", MonoTimePriority::Normal);
    const auto early = make("early", "ui", MonoTimePriority::VeryEarly);
    const auto other = make("other", "world", MonoTimePriority::VeryEarly);
    EXPECT_EQ(normal->timerObject, early->timerObject);
    EXPECT_EQ(normal->timer, early->timer);
    EXPECT_NE(normal->timerObject, other->timerObject);
    EXPECT_EQ(normal->timerObject->name(), "ui");
    // The plain list of the same component runs first.
    normal->timer->registerFrameTimeCallback([this] { calls->push_back("plain"); });

    engine.step(0.5f);
    // Priorities count within one list: other is VeryEarly but belongs to "world", so it still
    // comes after normal of "ui". The plain callback is no probe and writes no frame number.
    EXPECT_EQ(*calls, (Calls{"plain", "0 early frame 0.5", "0 normal frame 0.5", "0 other frame 0.5"}));
}

TEST_F(PrioritisedAbstractTimeDrivenTest, TheSharedTimerGoesWithItsLastRegistrantUnlessPersistent) {
    for (const bool persistent : {false, true}) {
        SCOPED_TRACE(persistent ? "persistent" : "not persistent");
        const auto a = make("a", "shared", MonoTimePriority::Normal, persistent);
        auto b = make("b", "shared", MonoTimePriority::Late, persistent);
        const auto timerObject = a->timerObject;
        // One registrant is left, so the shared object has to survive the next step.
        a->Dispose();
        engine.step(0.5f);
        EXPECT_TRUE(Platform::exists(timerObject));
        b.reset();  // destruction unregisters too
        engine.step(0.5f);
        EXPECT_EQ(Platform::exists(timerObject), persistent);
        const auto next = make("next", "shared", MonoTimePriority::Normal, persistent);
        // A persistent list hands the old object to a newcomer; otherwise the same id now leads to
        // a new object.
        EXPECT_EQ(next->timerObject == timerObject, persistent);
        next->Dispose();
        if (persistent) Platform::destroy(timerObject);
        MonoTimeDirvenFactory::instance().removeSharedMonoTimerObject("shared");
        engine.step(0.5f);
    }
}

TEST_F(PrioritisedAbstractTimeDrivenTest, AnEmptyListIdRegistersNothing) {
    const auto probe = make("p", "", MonoTimePriority::Normal);
    EXPECT_FALSE(probe->needTimerObject());
    EXPECT_EQ(probe->timerObject, nullptr);
    EXPECT_EQ(MonoTimeDirvenFactory::instance().root()->transform()->childCount(), 0);
    engine.step(0.5f);
    EXPECT_TRUE(calls->empty());
}

// A script of registrations at frames: which frames each one ran in, and
// from when to when the shared timer object existed.
TEST_F(PrioritisedAbstractTimeDrivenTest, ScriptedRegistrationsOpenAndCloseAtTheirFrames) {
    // Holds the test's only references, so erasing an entry destroys its probe, while a disposed
    // probe stays in the map. The script uses both ways of leaving.
    std::map<std::string, std::shared_ptr<PrioritisedProbe>> live;
    const std::map<int, std::function<void()>> script = {
        {1, [&] { live["a"] = make("a", "s", MonoTimePriority::Late); }},
        {2, [&] { live["b"] = make("b", "s", MonoTimePriority::Early); }},
        {4, [&] { live.erase("a"); }},
        {5, [&] { live["b"]->Dispose(); }},
        {7, [&] { live["c"] = make("c", "s", MonoTimePriority::Normal); }},
    };
    std::vector<int> timerAlive;
    for (int frame = 0; frame < 9; ++frame) {
        // Runs ahead of the frame's step, so a registration made at frame 1 is already called in
        // frame 1, and a probe erased at frame 4 is no longer called in frame 4.
        if (const auto action = script.find(frame); action != script.end()) action->second();
        engine.step(0.5f);
        // Looked up after the step, when an object that was due to be destroyed in this frame is
        // gone.
        if (MonoTimeDirvenFactory::instance().root()->transform()->find("s"))
            timerAlive.push_back(frame);
    }
    // In frames 2 and 3 b comes before a although it was registered later, because Early goes
    // ahead of Late.
    EXPECT_EQ(*calls, (Calls{"1 a frame 0.5", "2 b frame 0.5", "2 a frame 0.5", "3 b frame 0.5", "3 a frame 0.5",
                             "4 b frame 0.5", "7 c frame 0.5", "8 c frame 0.5"}));
    // b is disposed before the step of frame 5, so frame 4 is the last with a timer until c opens
    // a new one at 7.
    EXPECT_EQ(timerAlive, (std::vector<int>{1, 2, 3, 4, 7, 8}));
}

}  // namespace
