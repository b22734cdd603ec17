#include "framework/host/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "tests/host/HostFixture.h"
#include "tests/host/scheduler/SchedulerScript.h"

namespace {

using LumEngine::scheduler::TaskCancelAction;
using LumHost::scheduler::ScheduleFrameNumberTask;
using LumHost::scheduler::ScheduleTaskData;
using LumHostTest::SchedulerScript;
using Scheduler = LumHost::scheduler::Scheduler;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Schedulers need an engine for their timer objects; these tests tick them directly.
class SchedulerTest : public HostTest::HostFixture {};

TEST_F(SchedulerTest, ATaskRunsAtTheFirstTickOfItsClockThatReachesItsDueTime) {
    SchedulerScript s;
    s.scheduler().addFrameTimeSchedule(1.2f, s.note("frameTime"));
    s.scheduler().addFixTimeSchedule(0, s.note("fixedNow"));
    s.scheduler().addFrameNumberSchedule(2, s.note("frameNumber"));
    EXPECT_THAT(s.ran(), IsEmpty());  // nothing runs at the call itself

    s.frame(0.5f);  // tick 1: frame time 0.5
    s.fixed(0.5f);  // tick 2
    s.frame(0.5f);  // tick 3: frame time 1.0, frame 2
    EXPECT_THAT(s.ran(), ElementsAre("fixedNow@2", "frameNumber@3"));
    s.frame(0.5f);  // tick 4: frame time 1.5
    EXPECT_THAT(s.ran(), ElementsAre("fixedNow@2", "frameNumber@3", "frameTime@4"));
    EXPECT_EQ(s.scheduler().frameTime(), 1.5);
    EXPECT_EQ(s.scheduler().fixedTime(), 0.5);
    EXPECT_EQ(s.scheduler().frame(), 3);
}

TEST_F(SchedulerTest, ADelayCountsFromTheClockAtItsQueuesLastTick) {
    SchedulerScript s;
    s.frame(0.25f);
    s.fixed(0.25f);  // the fixed clock now stands at 0.25 too
    s.scheduler().addFrameTimeSchedule(0.5f, s.note("frame"));
    s.scheduler().addFixTimeSchedule(0.5f, s.note("fixed"));
    s.frames(2, 0.25f);     // frame time 0.75
    s.fixedSteps(2, 0.25f);  // fixed time 0.75
    EXPECT_THAT(s.ran(), ElementsAre("frame@4", "fixed@6"));
}

TEST_F(SchedulerTest, DueTasksRunInDueOrderAndEqualDueTimesRunInTheSameTick) {
    SchedulerScript s;
    s.scheduler().addFixTimeSchedule(1.0f, s.note("c"));
    s.scheduler().addFixTimeSchedule(0.25f, s.note("a"));
    s.scheduler().addFixTimeSchedule(0.5f, s.note("b"));
    s.scheduler().addFixTimeSchedule(2.0f, s.note("later"));
    s.fixed(1.0f);
    EXPECT_THAT(s.ran(), ElementsAre("a@1", "b@1", "c@1"));

    SchedulerScript t;
    t.scheduler().addFrameTimeSchedule(0.5f, t.note("x"));
    t.scheduler().addFrameTimeSchedule(0.5f, t.note("y"));
    t.frame(0.25f);
    t.frame(0.25f);
    EXPECT_THAT(t.ran(), UnorderedElementsAre("x@2", "y@2"));
}

enum class Kind { Fixed, FrameTime, FrameNumber };

TaskCancelAction add(Scheduler& scheduler, Kind kind, std::int32_t delay, Scheduler::Callback callback) {
    switch (kind) {
        case Kind::Fixed:
            return scheduler.addFixTimeSchedule(static_cast<float>(delay), std::move(callback));
        case Kind::FrameTime:
            return scheduler.addFrameTimeSchedule(static_cast<float>(delay), std::move(callback));
        case Kind::FrameNumber:
            return scheduler.addFrameNumberSchedule(delay, std::move(callback));
    }
    return {};
}

TEST_F(SchedulerTest, ATaskAddedFromACallbackRunsInTheSameTickOnlyWhenItsQueueIsStillToBeWorked) {
    struct Case {
        const char* name;
        Kind outer;
        Kind inner;
        std::int32_t innerDelay;
        const char* outerRan;
        const char* innerRan;
    };
    // Script: tick 1 frame, tick 2 fixed step, tick 3 frame, tick 4 fixed step.
    const Case cases[] = {
        {"fixed adds fixed now", Kind::Fixed, Kind::Fixed, 0, "outer@2", "inner@2"},
        {"frame time adds frame time now", Kind::FrameTime, Kind::FrameTime, 0, "outer@1", "inner@1"},
        {"frame time adds frame number now", Kind::FrameTime, Kind::FrameNumber, 0, "outer@1", "inner@1"},
        {"frame number adds frame number now", Kind::FrameNumber, Kind::FrameNumber, 0, "outer@1", "inner@1"},
        {"frame number adds frame time now", Kind::FrameNumber, Kind::FrameTime, 0, "outer@1", "inner@3"},
        {"frame number adds next frame", Kind::FrameNumber, Kind::FrameNumber, 1, "outer@1", "inner@3"},
        {"frame time adds fixed now", Kind::FrameTime, Kind::Fixed, 0, "outer@1", "inner@2"},
        {"fixed adds frame time now", Kind::Fixed, Kind::FrameTime, 0, "outer@2", "inner@3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SchedulerScript s;
        Scheduler& scheduler = s.scheduler();
        add(scheduler, c.outer, 0, [&] {
            s.note("outer")();
            add(scheduler, c.inner, c.innerDelay, s.note("inner"));
        });
        s.frame(0.25f);
        s.fixed(0.25f);
        s.frame(0.25f);
        s.fixed(0.25f);
        EXPECT_THAT(s.ran(), ElementsAre(c.outerRan, c.innerRan));
    }
}

TEST_F(SchedulerTest, ATaskCancelledEarlierInTheSameTickDoesNotRunAndLeavesItsQueueWhenDue) {
    SchedulerScript s;
    TaskCancelAction second = s.scheduler().addFixTimeSchedule(0.5f, s.note("second"));
    s.scheduler().addFixTimeSchedule(0.25f, [&] {
        s.note("first")();
        second.dispatch();
    });
    TaskCancelAction late = s.scheduler().addFixTimeSchedule(1.0f, s.note("late"));
    late.dispatch();
    EXPECT_EQ(s.scheduler().pendingCount(), 3);  // cancelled tasks stay queued until due

    s.fixed(0.5f);
    EXPECT_THAT(s.ran(), ElementsAre("first@1"));
    EXPECT_EQ(s.scheduler().pendingCount(), 1);
    s.fixed(0.5f);
    EXPECT_THAT(s.ran(), ElementsAre("first@1"));
    EXPECT_EQ(s.scheduler().pendingCount(), 0);
}

TEST_F(SchedulerTest, AStaleHandleNeverCancelsTheTaskThatReusesItsRecord) {
    for (const Kind kind : {Kind::Fixed, Kind::FrameTime, Kind::FrameNumber}) {
        SCOPED_TRACE(static_cast<int>(kind));
        SchedulerScript s;
        const TaskCancelAction first = add(s.scheduler(), kind, 0, s.note("first"));
        s.frame(0.25f);
        s.fixed(0.25f);
        const TaskCancelAction second = add(s.scheduler(), kind, 0, s.note("second"));
        ASSERT_EQ(first.task(), second.task());  // the pool handed out the same record
        ASSERT_NE(first.taskNumber(), second.taskNumber());

        TaskCancelAction stale = first;
        stale.dispatch();
        stale.dispatch();  // an emptied handle does nothing
        EXPECT_TRUE(stale.empty());
        s.frame(0.25f);
        s.fixed(0.25f);
        EXPECT_EQ(s.ran().size(), 2U);
        EXPECT_EQ(s.ran().back().substr(0, 6), "second");
    }
}

TEST_F(SchedulerTest, TaskNumbersStartAtOneWrapAtTheEndOfTheRangeAndSkipZero) {
    struct Case {
        std::int32_t counter;
        std::int32_t next;
    };
    const Case cases[] = {
        {0, 1},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()},
        {-1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        SchedulerScript s;
        ScheduleTaskData::setGlobalTaskNumberForTests(c.counter);
        ScheduleFrameNumberTask::setGlobalTaskNumberForTests(c.counter);
        TaskCancelAction timed = s.scheduler().addFrameTimeSchedule(0, s.note("timed"));
        TaskCancelAction counted = s.scheduler().addFrameNumberSchedule(0, s.note("counted"));
        EXPECT_EQ(timed.taskNumber(), c.next);
        EXPECT_EQ(counted.taskNumber(), c.next);
        // The shared counter moves on for every scheduler's time tasks.
        EXPECT_EQ(Scheduler::create()->addFixTimeSchedule(0, nullptr).taskNumber(), c.next + 1);

        timed.dispatch();
        counted.dispatch();
        s.frame(0.25f);
        EXPECT_THAT(s.ran(), IsEmpty());  // the wrapped numbers still cancel
    }
}

TEST_F(SchedulerTest, TheParameterFormsPassTheValueGivenWhenAdding) {
    SchedulerScript s;
    std::vector<std::string> got;
    std::string value = "first";
    s.scheduler().addFixTimeSchedule<std::string>(0.25f, [&](std::string v) { got.push_back("fixed " + v); }, value);
    s.scheduler().addFrameTimeSchedule<int>(0.25f, [&](int v) { got.push_back("frame " + std::to_string(v)); }, 7);
    s.scheduler().addFrameNumberSchedule<int>(1, [&](int v) { got.push_back("number " + std::to_string(v)); }, 8);
    value = "changed";
    s.frame(0.25f);
    s.fixed(0.25f);
    EXPECT_THAT(got, ElementsAre("frame 7", "number 8", "fixed first"));
}

TEST_F(SchedulerTest, AThrowingTaskEndsTheTickAndTheTasksStillDueRunAtTheNextTick) {
    SchedulerScript s;
    TaskCancelAction thrower =
        s.scheduler().addFixTimeSchedule(0.25f, [] { throw LumEngine::InvalidOperationException("boom"); });
    s.scheduler().addFixTimeSchedule(0.5f, s.note("due too"));
    s.scheduler().addFixTimeSchedule(1.0f, s.note("later"));
    EXPECT_THROW(s.fixed(0.5f), LumEngine::InvalidOperationException);
    EXPECT_THAT(s.ran(), IsEmpty());
    EXPECT_TRUE(thrower.empty());  // its record was dropped, not pooled
    s.fixed(0.25f);                // 0.75
    EXPECT_THAT(s.ran(), ElementsAre("due too@2"));
    s.fixed(0.25f);
    EXPECT_THAT(s.ran(), ElementsAre("due too@2", "later@3"));
}

TEST_F(SchedulerTest, AThrowingFrameTimeTaskKeepsTheFrameNumberTasksForTheNextFrame) {
    SchedulerScript s;
    s.scheduler().addFrameTimeSchedule(0, [] { throw std::runtime_error("boom"); });
    s.scheduler().addFrameNumberSchedule(1, s.note("counted"));
    EXPECT_THROW(s.frame(0.25f), std::runtime_error);
    EXPECT_THAT(s.ran(), IsEmpty());
    s.frame(0.25f);
    EXPECT_THAT(s.ran(), ElementsAre("counted@2"));
}

TEST_F(SchedulerTest, APauseStopsClocksAndFramesAndDelaysEveryTaskByItsLength) {
    SchedulerScript s;
    s.scheduler().addFixTimeSchedule(10.0f, s.note("fixed"));
    s.scheduler().addFrameNumberSchedule(2, s.note("counted"));
    s.scheduler().pause();
    s.scheduler().addFrameTimeSchedule(0.5f, s.note("added while paused"));
    s.fixedSteps(20, 0.25f);  // 5 s of play
    s.frames(4, 0.25f);
    EXPECT_THAT(s.ran(), IsEmpty());
    EXPECT_EQ(s.scheduler().fixedTime(), 0.0);
    EXPECT_EQ(s.scheduler().frame(), 0);

    s.scheduler().resume();
    s.frames(2, 0.25f);  // ticks 25, 26
    s.fixedSteps(39, 0.25f);
    EXPECT_THAT(s.ran(), ElementsAre("added while paused@26", "counted@26"));
    s.fixed(0.25f);  // 15 s after the add
    EXPECT_EQ(s.ran().back(), "fixed@66");
}

TEST_F(SchedulerTest, TheClocksKeepAdvancingAfterDaysOfPlay) {
    // At 2^18 s (about three days) a float clock no longer grows by 1/64 s.
    const float days = 262144.0f;
    const float step = 1.0f / 64;
    SchedulerScript s;
    s.fixed(days);
    s.frame(days);
    s.scheduler().addFixTimeSchedule(0.0625f, s.note("fixed"));
    s.scheduler().addFrameTimeSchedule(0.0625f, s.note("frame"));
    for (int i = 0; i < 3; ++i) {
        s.fixed(step);
        s.frame(step);
    }
    EXPECT_THAT(s.ran(), IsEmpty());
    s.fixed(step);
    s.frame(step);
    EXPECT_THAT(s.ran(), ElementsAre("fixed@9", "frame@10"));
    EXPECT_EQ(s.scheduler().fixedTime(), 262144.0625);
    EXPECT_EQ(s.scheduler().frameTime(), 262144.0625);
}

TEST_F(SchedulerTest, ClearAllDropsEveryQueuedTaskAndKeepsTheClocks) {
    SchedulerScript s;
    s.frame(0.5f);
    s.fixed(0.5f);
    TaskCancelAction fixed = s.scheduler().addFixTimeSchedule(0.5f, s.note("fixed"));
    s.scheduler().addFrameTimeSchedule(0.5f, s.note("frame"));
    s.scheduler().addFrameNumberSchedule(1, s.note("counted"));
    s.scheduler().clearAll();
    EXPECT_EQ(s.scheduler().pendingCount(), 0);
    fixed.dispatch();  // harmless
    s.frames(2, 0.5f);
    s.fixedSteps(2, 0.5f);
    EXPECT_THAT(s.ran(), IsEmpty());
    EXPECT_EQ(s.scheduler().frameTime(), 1.5);
    EXPECT_EQ(s.scheduler().fixedTime(), 1.5);
    EXPECT_EQ(s.scheduler().frame(), 3);
}

TEST_F(SchedulerTest, AfterDisposeNothingRunsAndAddingIsAUsageError) {
    SchedulerScript s;
    s.scheduler().addFixTimeSchedule(0, s.note("dropped"));
    s.scheduler().addFrameTimeSchedule(0, [&] { s.scheduler().Dispose(); });
    s.scheduler().addFrameNumberSchedule(0, s.note("after dispose"));
    s.frame(0.25f);  // disposed from inside the tick
    s.fixed(0.25f);
    EXPECT_THAT(s.ran(), IsEmpty());
    EXPECT_TRUE(s.scheduler().isDisposed());
    EXPECT_EQ(s.scheduler().pendingCount(), 0);
    EXPECT_THROW(s.scheduler().addFixTimeSchedule(0, nullptr), LumEngine::InvalidOperationException);
    EXPECT_THROW(s.scheduler().addFrameNumberSchedule(0, nullptr), LumEngine::InvalidOperationException);
    EXPECT_THROW(s.scheduler().addRepeatedFixTimeSchedule(0, 1, nullptr), LumEngine::InvalidOperationException);
    s.scheduler().Dispose();  // a second call does nothing
}

}  // namespace
