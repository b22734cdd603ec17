/*
 * Checks repeated schedules on the scheduler's three measures: fixed time, frame time and frame
 * number. The script object owns a scheduler and ticks it by hand, and callbacks note when they
 * ran. A chain queues its next occurrence only after the current callback has returned, which
 * explains the results for late ticks, for cancelling and for clearing from inside a callback. The
 * next due time is counted from the tick that ran, so lateness adds up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/host/scheduler/Scheduler.h"
#include "tests/host/HostFixture.h"
#include "tests/host/scheduler/SchedulerScript.h"
#include "platform/Console.h"
#include "tests/support/LogCapture.h"

namespace {

using LumEngine::scheduler::TaskCancelAction;
using LumHostTest::SchedulerScript;
using Scheduler = LumHost::scheduler::Scheduler;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Schedulers need an engine for their timer objects; these tests tick them directly.
class SchedulerRepeatTest : public HostTest::HostFixture {};

TEST_F(SchedulerRepeatTest, AFixedTimeChainRunsAfterItsDelayAndThenAnIntervalAfterEachRun) {
    SchedulerScript s;
    std::vector<double> at;
    s.scheduler().addRepeatedFixTimeSchedule(1.5f, 10.0f, [&] { at.push_back(s.scheduler().fixedTime()); });
    // 44 steps of 0.5 make 22 seconds. The occurrence after 21.5 would be due at 31.5, so three
    // runs are expected.
    s.fixedSteps(44, 0.5f);  // to 22 s
    EXPECT_THAT(at, ElementsAre(1.5, 11.5, 21.5));
}

TEST_F(SchedulerRepeatTest, ThePeriodCountsFromTheTickThatRanAndLatenessIsNotMadeUp) {
    struct Case {
        const char* name;
        bool frameClock;
    };
    // Both clocks must behave alike. A chain that made up for lateness would be due at 0.375,
    // 0.75, 1.125 and 1.5 and would run four times in these six ticks, not three.
    for (const Case c : {Case{"fixed time", false}, Case{"frame time", true}}) {
        SCOPED_TRACE(c.name);
        SchedulerScript s;
        std::vector<double> at;
        if (c.frameClock) {
            s.scheduler().addRepeatedFrameTimeSchedule(0.375f, 0.375f, [&] { at.push_back(s.scheduler().frameTime()); });
            s.frames(6, 0.25f);
        } else {
            s.scheduler().addRepeatedFixTimeSchedule(0.375f, 0.375f, [&] { at.push_back(s.scheduler().fixedTime()); });
            s.fixedSteps(6, 0.25f);
        }
        // Due 0.375, run at 0.5; due 0.875, run at 1.0; due 1.375, run at 1.5.
        EXPECT_THAT(at, ElementsAre(0.5, 1.0, 1.5));
    }
}

TEST_F(SchedulerRepeatTest, AFrameNumberChainRunsEveryIntervalFrames) {
    SchedulerScript s;
    // A delay of 0 still means the first tick and not the call itself, so the runs fall on frames
    // 1, 3 and 5.
    s.scheduler().addRepeatedFrameNumberSchedule(0, 2, s.note("every other"));
    s.frames(5, 0.25f);
    EXPECT_THAT(s.ran(), ElementsAre("every other@1", "every other@3", "every other@5"));
}

TEST_F(SchedulerRepeatTest, CancellingFromInsideTheCallbackEndsTheChainAfterThatRun) {
    SchedulerScript s;
    TaskCancelAction handle;
    int runs = 0;
    // The callback uses the handle by reference, and the handle is assigned only when this call
    // returns. That works because the first run waits for a frame.
    handle = s.scheduler().addRepeatedFrameNumberSchedule(0, 1, [&] {
        if (++runs == 2) handle.dispatch();
    });
    s.frames(2, 0.25f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(s.scheduler().pendingCount(), 1);  // the next occurrence is queued but inert
    s.frames(3, 0.25f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(s.scheduler().pendingCount(), 0);
}

TEST_F(SchedulerRepeatTest, ClearAllFromInsideTheChainKeepsItAndFromOutsideEndsIt) {
    SchedulerScript s;
    s.scheduler().addFixTimeSchedule(10.0f, s.note("one-shot"));
    int runs = 0;
    s.scheduler().addRepeatedFixTimeSchedule(0.25f, 0.25f, [&] {
        // This removes the one-shot, but the running chain has no queued entry at that moment that
        // could be removed, so it survives.
        if (++runs == 1) s.scheduler().clearAll();
    });
    s.fixedSteps(3, 0.25f);
    EXPECT_EQ(runs, 3);  // its next occurrence is added after the callback returns
    EXPECT_EQ(s.scheduler().pendingCount(), 1);

    s.scheduler().clearAll();
    // These 40 steps add 10 seconds and take the clock to 10.75, past the time of the one-shot.
    // That it did not run shows it really was cleared.
    s.fixedSteps(40, 0.25f);
    EXPECT_EQ(runs, 3);
    EXPECT_THAT(s.ran(), IsEmpty());
}

TEST_F(SchedulerRepeatTest, AnExceptionIsReportedAndTheChainGoesOn) {
    SchedulerScript s;
    LumTest::LogCapture log;
    int timeRuns = 0;
    int frameRuns = 0;
    // With steps of 0.5 this chain runs at 0.5 and 1.0, and the frame chain below runs in frames 1
    // and 2, so each one throws twice.
    s.scheduler().addRepeatedFixTimeSchedule(0, 0.5f, [&] {
        ++timeRuns;
        throw std::runtime_error("time chain failed");
    });
    s.scheduler().addRepeatedFrameNumberSchedule(1, 1, [&] {
        ++frameRuns;
        throw LumEngine::InvalidOperationException("frame chain failed");
    });
    Platform::ConsoleCapture console;
    s.fixedSteps(2, 0.5f);
    s.frames(2, 0.5f);

    EXPECT_EQ(timeRuns, 2);
    EXPECT_EQ(frameRuns, 2);
    // The two failures surface in different places: the standard exception on the console, the
    // framework's own in the log.
    EXPECT_THAT(console.lines(), ElementsAre("time chain failed", "time chain failed"));
    EXPECT_THAT(log.exceptions(), ElementsAre("frame chain failed", "frame chain failed"));
    // One entry for each chain: the next occurrence was queued although the callback threw.
    EXPECT_EQ(s.scheduler().pendingCount(), 2);
}

TEST_F(SchedulerRepeatTest, AnIntervalThatWouldNeverLetATickEndIsRefused) {
    struct Case {
        const char* name;
        float seconds;
        std::int32_t frames;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with everything, so a plain test for seconds <= 0 would let it through.
    // Frame counts are integers and have no such value, so that row repeats 0.
    const Case cases[] = {{"zero", 0, 0}, {"negative", -1, -1}, {"not a number", nan, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scheduler = Scheduler::create();
        EXPECT_THROW(scheduler->addRepeatedFixTimeSchedule(0, c.seconds, nullptr),
                     LumEngine::ArgumentOutOfRangeException);
        EXPECT_THROW(scheduler->addRepeatedFrameTimeSchedule(0, c.seconds, nullptr),
                     LumEngine::ArgumentOutOfRangeException);
        EXPECT_THROW(scheduler->addRepeatedFrameNumberSchedule(0, c.frames, nullptr),
                     LumEngine::InvalidArgumentException);
        // The refusal comes before anything is queued, so a failed call leaves the scheduler as it
        // was.
        EXPECT_EQ(scheduler->pendingCount(), 0);
    }
}

TEST_F(SchedulerRepeatTest, AnIntervalBelowTheClocksResolutionStillWaitsForTheNextTick) {
    SchedulerScript s;
    s.fixed(1024.0f);
    int runs = 0;
    // Adding so small an interval to 1024 gives 1024 again, so the next occurrence is due at the
    // current time. If it could run in the same tick, that tick would not end; three steps must
    // give three runs.
    s.scheduler().addRepeatedFixTimeSchedule(0, std::numeric_limits<float>::denorm_min(), [&] { ++runs; });
    s.fixedSteps(3, 0.25f);
    EXPECT_EQ(runs, 3);
}

}  // namespace
