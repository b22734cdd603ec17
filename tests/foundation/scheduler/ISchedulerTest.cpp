/*
 * Drives a scheduler through a test clock and checks when callbacks run, in what order, and how
 * they are cancelled. Requests wait on fixed time, frame time or the frame count; fixedTick
 * advances the first and frameTick the other two. Many callbacks append a label to a shared list
 * that is compared whole, so a missing, extra or misplaced run shows up. A request has no visible
 * effect until a tick follows it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/scheduler/IScheduler.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestSchedulerScope.h"

// The contract every IScheduler keeps, driven only through ticks of the test clock.
namespace {

using namespace LumEngine;
using namespace LumEngine::scheduler;

// Gives each test a scheduler and an empty record. The clock is declared before s because members
// are built in that order, and getScheduler throws while the factory has no constructor.
class ISchedulerTest : public ::testing::Test {
protected:
    LumTest::TestSchedulerScope clock;
    std::shared_ptr<IScheduler> s = SchedulerFactory::getScheduler();
    std::vector<std::string> ran;

    // The returned procedure copies the label but holds the fixture by pointer, so it must not run
    // after the test has ended.
    concurrent::Procedure<> note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(ISchedulerTest, NothingRunsAtTheCallAndZeroMeansTheNextTickOfThatClock) {
    s->addFixTimeSchedule(0, note("fixed"));
    s->addFrameTimeSchedule(0, note("frameTime"));
    // Frame numbers 0 and 1 both mean the next frame, and here they run in the order they were
    // added.
    s->addFrameNumberSchedule(0, note("frame0"));
    s->addFrameNumberSchedule(1, note("frame1"));
    EXPECT_TRUE(ran.empty());
    clock.fixedTick(0.02f);
    EXPECT_EQ(ran, std::vector<std::string>{"fixed"});
    clock.frameTick(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"fixed", "frameTime", "frame0", "frame1"}));
}

TEST_F(ISchedulerTest, TasksRunOnceTheirClockHasReachedTheDueValueInDueOrder) {
    s->addFixTimeSchedule(1.0f, note("1.0"));
    s->addFixTimeSchedule(0.5f, note("0.5"));
    s->addFixTimeSchedule(1.5f, note("1.5"));
    clock.frameTicks(10, 0.5f);  // frames do not move fixed time
    EXPECT_TRUE(ran.empty());
    clock.fixedTick(0.25f);
    EXPECT_TRUE(ran.empty());
    // Fixed time is now exactly 0.5, which counts as reached. The next tick jumps to 1.5 and runs
    // two tasks, the earlier due one first.
    clock.fixedTick(0.25f);
    EXPECT_EQ(ran, std::vector<std::string>{"0.5"});
    clock.fixedTick(1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"0.5", "1.0", "1.5"}));
}

TEST_F(ISchedulerTest, InAFrameFrameTimeTasksRunBeforeFrameNumberTasks) {
    s->addFrameNumberSchedule(1, note("number"));
    s->addFrameTimeSchedule(0.01f, note("time"));
    clock.frameTick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"time", "number"}));
}

TEST_F(ISchedulerTest, FrameNumberTasksCountFrames) {
    s->addFrameNumberSchedule(3, note("third"));
    clock.frameTicks(2, 0.016f);
    EXPECT_TRUE(ran.empty());
    clock.frameTick(0.016f);
    EXPECT_EQ(ran, std::vector<std::string>{"third"});
}

TEST_F(ISchedulerTest, ParameterFormsPassTheValueGivenAtTheCall) {
    std::vector<int> seen;
    const concurrent::Procedure<int> record = [&](int v) { seen.push_back(v); };
    s->addFixTimeSchedule<int>(0, record, 1);
    s->addFrameTimeSchedule<int>(0, record, 2);
    s->addFrameNumberSchedule<int>(1, record, 3);
    clock.fixedTick(0.02f);
    clock.frameTick(0.016f);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(ISchedulerTest, ADueRequestMadeWhileItsQueueIsWorkedThroughRunsInTheSameTick) {
    // Requests made inside a running callback join the live queue. Fixed time stands at 0.02, so a
    // delay of 0 is already due and runs in this tick, 0.5 is due at 0.52 and stays pending, and
    // the frame request waits for a frame.
    s->addFixTimeSchedule(0, [&] {
        ran.push_back("outer");
        s->addFixTimeSchedule(0, note("same tick"));
        s->addFixTimeSchedule(0.5f, note("later"));
        s->addFrameNumberSchedule(0, note("next frame"));
    });
    clock.fixedTick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "same tick"}));
    clock.frameTick(0.016f);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "same tick", "next frame"}));
}

TEST_F(ISchedulerTest, DispatchBeforeTheTickCancelsAlsoFromAnotherCallbackOfThatTick) {
    // Declared ahead of the first callback, which holds it by reference and so sees the handle
    // assigned afterwards.
    TaskCancelAction victim;
    s->addFixTimeSchedule(0.1f, [&] {
        ran.push_back("first");
        victim.dispatch();
    });
    victim = s->addFixTimeSchedule(0.2f, note("victim"));
    TaskCancelAction early = s->addFixTimeSchedule(0.1f, note("early"));
    early.dispatch();
    early.dispatch();
    // One tick makes both 0.1 and 0.2 due, yet the first callback still stops the second.
    clock.fixedTick(0.5f);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
}

TEST_F(ISchedulerTest, AStaleHandleDoesNotCancelTheRequestThatReusedItsTask) {
    TaskCancelAction stale = s->addFrameNumberSchedule(1, note("first"));
    const TaskCancelAction staleTime = s->addFixTimeSchedule(0, note("first fixed"));
    clock.frameTick(0.016f);
    clock.fixedTick(0.02f);
    s->addFrameNumberSchedule(1, note("second"));
    s->addFixTimeSchedule(0, note("second fixed"));
    // Both handles belong to requests that have already run. Even if their task objects now serve
    // the second requests, dispatching must leave those alone.
    stale.dispatch();
    // Dispatch empties its handle, so the const one is dispatched through a temporary copy.
    TaskCancelAction(staleTime).dispatch();
    clock.frameTick(0.016f);
    clock.fixedTick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first fixed", "second", "second fixed"}));
}

TEST_F(ISchedulerTest, RepeatedTasksRunFromTheClockOfThePreviousRunUntilCancelled) {
    int fixedRuns = 0;
    int frameRuns = 0;
    // The arguments are the first delay, then the interval. The interval counts from the clock at
    // the last run, not from the due value: due at 1.0 but run at 1.5, the task comes next at 2.0.
    // The frame task runs at frame 2, then at frame 5.
    TaskCancelAction fixed = s->addRepeatedFixTimeSchedule(1.0f, 0.5f, [&] { ++fixedRuns; });
    TaskCancelAction frames = s->addRepeatedFrameNumberSchedule(2, 3, [&] { ++frameRuns; });
    // An emptied handle also reports number 0, so the number cannot tell a live repeated task from
    // an empty handle; empty() can.
    EXPECT_EQ(fixed.taskNumber(), 0);

    clock.fixedTick(0.75f);
    EXPECT_EQ(fixedRuns, 0);
    clock.fixedTick(0.75f);  // 1.5: first run, next at 2.0
    EXPECT_EQ(fixedRuns, 1);
    clock.fixedTick(0.25f);
    EXPECT_EQ(fixedRuns, 1);
    clock.fixedTick(0.25f);
    EXPECT_EQ(fixedRuns, 2);

    clock.frameTicks(2, 0.016f);
    EXPECT_EQ(frameRuns, 1);
    clock.frameTicks(3, 0.016f);
    EXPECT_EQ(frameRuns, 2);

    fixed.dispatch();
    frames.dispatch();
    clock.fixedTick(5.0f);
    clock.frameTicks(10, 0.016f);
    EXPECT_EQ(fixedRuns, 2);
    EXPECT_EQ(frameRuns, 2);
}

TEST_F(ISchedulerTest, CancellingARepeatedTaskFromItsOwnCallbackEndsItAfterThatRun) {
    int runs = 0;
    TaskCancelAction handle;
    // The callback holds the handle by reference and so sees the value assigned from the return.
    // It dispatches during run 2, and frames 3 to 6 must add nothing.
    handle = s->addRepeatedFrameNumberSchedule(0, 1, [&] {
        if (++runs == 2) handle.dispatch();
    });
    clock.frameTicks(6, 0.016f);
    EXPECT_EQ(runs, 2);
}

TEST_F(ISchedulerTest, ClearAllDropsEveryPendingTaskAndLeavesHandlesHarmless) {
    int runs = 0;
    TaskCancelAction once = s->addFixTimeSchedule(0.1f, [&] { ++runs; });
    TaskCancelAction repeated = s->addRepeatedFrameNumberSchedule(0, 1, [&] { ++runs; });
    s->addFrameTimeSchedule(0.1f, [&] { ++runs; });
    s->clearAll();
    // The tasks are already gone, so these handles have nothing to cancel; a request made
    // afterwards must still run.
    once.dispatch();
    repeated.dispatch();
    clock.fixedTick(1.0f);
    clock.frameTicks(3, 0.5f);
    EXPECT_EQ(runs, 0);
    s->addFixTimeSchedule(0, [&] { ++runs; });
    clock.fixedTick(0.02f);
    EXPECT_EQ(runs, 1);
}

TEST_F(ISchedulerTest, PauseStopsTheClocksUntilResume) {
    int runs = 0;
    s->addFixTimeSchedule(10.0f, [&] { ++runs; });
    s->addFrameNumberSchedule(1, [&] { ++runs; });
    // What passes while paused is not counted: the frame task runs on the first frame after
    // resume, and the fixed one still needs its full 10 s, that is 20 ticks of 0.5.
    s->pause();
    for (int i = 0; i < 10; ++i) clock.fixedTick(0.5f);  // 5 s of play while paused
    clock.frameTicks(3, 0.5f);
    EXPECT_EQ(runs, 0);
    s->resume();
    clock.frameTick(0.5f);
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 19; ++i) clock.fixedTick(0.5f);
    EXPECT_EQ(runs, 1);
    clock.fixedTick(0.5f);  // 15 s after the call
    EXPECT_EQ(runs, 2);
}

TEST_F(ISchedulerTest, AOneShotExceptionLeavesTheTickAndTheDueRestRunsNextTick) {
    // Both tasks are due at 0.5. The throw aborts the tick before the second runs, but the failed
    // one-shot is used up, so the next tick runs the second without throwing again.
    s->addFixTimeSchedule(0.1f, [] { throw InvalidOperationException("boom"); });
    s->addFixTimeSchedule(0.2f, note("after"));
    EXPECT_THROW(clock.fixedTick(0.5f), InvalidOperationException);
    EXPECT_TRUE(ran.empty());
    clock.fixedTick(0.02f);
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

TEST_F(ISchedulerTest, ARepeatedCallbackExceptionIsReportedAndTheRepetitionGoesOn) {
    LumTest::LogCapture log;
    int frameRuns = 0;
    int fixedRuns = 0;
    s->addRepeatedFrameNumberSchedule(0, 1, [&] {
        ++frameRuns;
        throw InvalidOperationException("frame failure");
    });
    s->addRepeatedFixTimeSchedule(0, 1.0f, [&] {
        ++fixedRuns;
        throw std::runtime_error("fixed failure");
    });
    // The std::runtime_error is looked for on the console, whereas the InvalidOperationException
    // is expected in the log. GetCapturedStdout ends the capture, so it has to follow the ticks.
    testing::internal::CaptureStdout();
    clock.frameTicks(3, 0.016f);
    clock.fixedTick(1.0f);
    clock.fixedTick(1.0f);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(frameRuns, 3);
    EXPECT_EQ(fixedRuns, 2);
    EXPECT_EQ(log.exceptions(), (std::vector<std::string>(3, "frame failure")));
    EXPECT_NE(console.find("fixed failure"), std::string::npos);
}

TEST_F(ISchedulerTest, EmptyCallbacksRunNothing) {
    // A null callback is accepted in plain, parameter and repeated form; two frames are run so
    // that the repetition gets past its first turn.
    s->addFixTimeSchedule(0, nullptr);
    s->addFixTimeSchedule<int>(0, nullptr, 4);
    s->addRepeatedFrameNumberSchedule(0, 1, nullptr);
    EXPECT_NO_THROW(clock.fixedTick(0.02f));
    EXPECT_NO_THROW(clock.frameTicks(2, 0.016f));
}

}  // namespace
