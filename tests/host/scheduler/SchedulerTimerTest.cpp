#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/scheduler/NextFrame.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "framework/host/scheduler/Scheduler.h"
#include "framework/host/scheduler/TimeScalableScheduler.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "tests/host/HostFixture.h"

namespace {

using LumEngine::scheduler::SchedulerFactory;
using LumHost::scheduler::MonoTimeDirvenFactory;
using LumHost::scheduler::Scheduler;
using LumHost::scheduler::TimeScalableScheduler;
using ::testing::ElementsAre;

// Schedulers ticked by the engine: fixed steps of 0.25 s, frames of 0.25 s.
class SchedulerTimerTest : public HostTest::HostFixture {
protected:
    SchedulerTimerTest() {
        SchedulerFactory::resetForTests();
        engine.time().setFixedDeltaTime(0.25f);
    }
    ~SchedulerTimerTest() override { SchedulerFactory::resetForTests(); }

    // The names of the timer objects under the factory's root.
    std::vector<std::string> timerObjects() const {
        std::vector<std::string> names;
        const auto& root = MonoTimeDirvenFactory::instance().root()->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            const auto object = root->getChild(i)->sceneObject();
            if (Platform::exists(object)) names.push_back(object->name());
        }
        return names;
    }

    std::vector<std::string> ran;
};

TEST_F(SchedulerTimerTest, EachSchedulerOwnsATimerObjectThatTicksItEveryFixedStepAndFrame) {
    const auto scheduler = Scheduler::create();
    const auto scalable = TimeScalableScheduler::create();
    EXPECT_THAT(timerObjects(), ElementsAre("Scheduler", "TimeScalableScheduler"));

    scheduler->addFixTimeSchedule(0.5f, [&] { ran.push_back("fixed@" + std::to_string(scheduler->frame())); });
    scheduler->addFrameTimeSchedule(0.5f, [&] { ran.push_back("frame@" + std::to_string(scheduler->frame())); });
    scalable->setTimeScale(0.5f);
    engine.step(0.25f);
    engine.step(0.25f);
    EXPECT_THAT(ran, ElementsAre("fixed@1", "frame@2"));  // the fixed step comes before the frame's update
    EXPECT_EQ(scheduler->fixedTime(), 0.5);
    EXPECT_EQ(scheduler->frameTime(), 0.5);
    EXPECT_EQ(scalable->fixedTime(), 0.25);
    EXPECT_EQ(scalable->frameTime(), 0.25);
}

TEST_F(SchedulerTimerTest, AtTimeScaleZeroNothingAdvances) {
    const auto scheduler = Scheduler::create();
    scheduler->addFrameNumberSchedule(1, [&] { ran.push_back("counted"); });
    engine.time().setTimeScale(0);
    engine.runFrames(3, 0.25f);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(scheduler->frame(), 0);
    EXPECT_EQ(scheduler->fixedTime(), 0.0);
    engine.time().setTimeScale(1);
    engine.step(0.25f);
    EXPECT_THAT(ran, ElementsAre("counted"));
}

TEST_F(SchedulerTimerTest, DisposeDestroysTheTimerObjectAndTheEngineTicksItNoMore) {
    const auto scheduler = Scheduler::create();
    const auto other = Scheduler::create();
    scheduler->addFrameNumberSchedule(0, [&] { ran.push_back("dropped"); });
    scheduler->Dispose();
    engine.step(0.25f);
    EXPECT_THAT(timerObjects(), ElementsAre("Scheduler"));  // the other one's
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(scheduler->frame(), 0);
    EXPECT_EQ(other->frame(), 1);
}

TEST_F(SchedulerTimerTest, TheInstalledFactoryMakesSchedulersWithTimersOfTheirOwn) {
    LumHost::scheduler::installSchedulerFactory();
    const auto shared = SchedulerFactory::getScheduler();
    EXPECT_EQ(SchedulerFactory::getScheduler(), shared);
    EXPECT_NE(std::dynamic_pointer_cast<Scheduler>(shared), nullptr);
    const auto separate = SchedulerFactory::makeScheduler();
    EXPECT_NE(separate, shared);
    EXPECT_THAT(timerObjects(), ElementsAre("Scheduler", "Scheduler"));

    // The next frame is never the current one, not even from a frame-number task.
    shared->addFrameNumberSchedule(1, [&] {
        ran.push_back("outer@" + std::to_string(engine.time().frameCount()));
        (void)LumEngine::scheduler::NextFrame::execute(
            [&] { ran.push_back("next@" + std::to_string(engine.time().frameCount())); });
    });
    engine.runFrames(3, 0.25f);
    EXPECT_THAT(ran, ElementsAre("outer@0", "next@1"));
}

}  // namespace
