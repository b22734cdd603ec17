/*
 * Checks the handles that cancel scheduled tasks and the helpers built on them. A TaskCancelAction
 * pairs a number with a task it does not keep alive; dispatch passes the number to the task's
 * cancel and empties the handle. The handle tests use a task that writes its cancels to a vector
 * owned by the test, which must outlive it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/foundation/scheduler/ITask.h"
#include "framework/foundation/scheduler/SchedulerExtension.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "tests/support/TestSchedulerScope.h"

namespace {

using namespace LumEngine::scheduler;

// Records every cancel it receives, with the number given.
struct RecordingTask : ITask {
    explicit RecordingTask(std::vector<int>* log, int name = 0) : log(log), name(name) {}
    // With name 0 the log shows the number handed over, otherwise the name, which tells which of
    // several tasks was cancelled.
    void cancel(std::int32_t taskId) override { log->push_back(name == 0 ? taskId : name); }
    std::vector<int>* log;
    int name;
};

TEST(TaskCancelActionTest, DispatchCancelsOnceWithTheKeptNumberThenEmptiesTheHandle) {
    std::vector<int> cancels;
    const auto task = std::make_shared<RecordingTask>(&cancels);
    TaskCancelAction handle(7, task);
    TaskCancelAction copy = handle;

    handle.dispatch();
    handle.dispatch();
    EXPECT_EQ(cancels, std::vector<int>{7});
    EXPECT_TRUE(handle.empty());
    EXPECT_EQ(handle.taskNumber(), 0);

    // A copy is an independent handle on the same task.
    copy.dispatch();
    EXPECT_EQ(cancels, (std::vector<int>{7, 7}));
}

TEST(TaskCancelActionTest, ClearForgetsWithoutCancellingAndTheEmptyHandleDoesNothing) {
    std::vector<int> cancels;
    const auto task = std::make_shared<RecordingTask>(&cancels);
    TaskCancelAction handle(3, task);
    handle.clear();
    handle.dispatch();
    TaskCancelAction{}.dispatch();
    EXPECT_TRUE(cancels.empty());
}

TEST(TaskCancelActionTest, AHandleOutlivingItsTaskIsHarmless) {
    std::vector<int> cancels;
    TaskCancelAction handle;
    {
        const auto task = std::make_shared<RecordingTask>(&cancels);
        handle = TaskCancelAction(1, task);
    }
    // The last shared_ptr has gone out of scope, so the handle reads as empty without having been
    // dispatched.
    EXPECT_TRUE(handle.empty());
    handle.dispatch();
    EXPECT_TRUE(cancels.empty());
}

TEST(SchedulerExtensionTest, DispatchCancelsLastAddedFirstAndEmptiesTheList) {
    std::vector<int> cancels;
    const auto first = std::make_shared<RecordingTask>(&cancels, 1);
    const auto second = std::make_shared<RecordingTask>(&cancels, 2);
    const auto third = std::make_shared<RecordingTask>(&cancels, 3);
    // The names 1 to 3 are logged instead of the numbers 10 to 30, so the expected 3, 2, 1 is the
    // list worked from its back.
    std::vector<TaskCancelAction> actions{{10, first}, {20, second}, {30, third}};
    SchedulerExtension::dispatch(actions);
    EXPECT_EQ(cancels, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(actions.empty());
}

TEST(SchedulerExtensionTest, AddFixTimeImmediateRunsAtOnceUnlessTheTimeIsPositive) {
    struct Case {
        float time;
        bool atOnce;
    };
    // NaN is not greater than 0, so it takes the immediate path just as 0 and -1 do.
    const Case cases[] = {{0.0f, true},
                          {-1.0f, true},
                          {std::numeric_limits<float>::quiet_NaN(), true},
                          {0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        LumTest::TestSchedulerScope clock;
        int runs = 0;
        TaskCancelAction handle =
            SchedulerExtension::addFixTimeImmediate(*SchedulerFactory::getScheduler(), c.time, [&] { ++runs; });
        EXPECT_EQ(runs, c.atOnce ? 1 : 0);
        EXPECT_EQ(handle.empty(), c.atOnce);
        // Dropping the handle does not cancel. The delayed case must still run at 0.5 and the
        // immediate cases must not run again, so both end at 1.
        handle = {};
        clock.fixedTick(0.5f);
        EXPECT_EQ(runs, 1);
    }
}

TEST(SchedulerExtensionTest, AddFixTimeImmediateWithoutCallbackCallsNothing) {
    LumTest::TestSchedulerScope clock;
    TaskCancelAction handle = SchedulerExtension::addFixTimeImmediate(*SchedulerFactory::getScheduler(), 0, nullptr);
    EXPECT_TRUE(handle.empty());
    handle.dispatch();
}

}  // namespace
