/*
 * Checks the order, failure and locking of a task queue that is emptied by the thread that calls
 * run. Tasks append their names to a list in the fixture, which then shows what ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/host/thread/Executor.h"

namespace {

using LumHost::Executor;
using Calls = std::vector<std::string>;

class ExecutorTest : public ::testing::Test {
protected:
    Executor::Task note(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }

    Executor executor;
    Calls calls;
};

TEST_F(ExecutorTest, RunsInSubmissionOrderIncludingTasksSubmittedMeanwhile) {
    executor.run();  // empty: returns at once
    executor.submit(note("A"));
    executor.submit([this] {
        calls.push_back("B");
        // C is already waiting when B runs, so B2 goes behind it, and the same call to run still
        // reaches it.
        executor.submit(note("B2"));
    });
    executor.submit(note("C"));
    executor.run();
    EXPECT_EQ(calls, (Calls{"A", "B", "C", "B2"}));
    EXPECT_THROW(executor.submit(nullptr), LumEngine::ArgumentNullException);
}

TEST_F(ExecutorTest, AThrowingTaskLeavesTheRunAndTheRestWait) {
    executor.submit(note("A"));
    executor.submit([] { throw std::runtime_error("task broke"); });
    executor.submit(note("C"));
    EXPECT_THROW(executor.run(), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"A"}));
    // Goes on with C and does not throw again, so the failed task has left the queue.
    executor.run();
    EXPECT_EQ(calls, (Calls{"A", "C"}));
}

TEST_F(ExecutorTest, TheLockIsFreeWhileATaskRuns) {
    // The task waits for another thread that submits: held, the lock would
    // deadlock here.
    executor.submit([this] {
        // The new thread just submits; the note itself is written by run on the test's thread, so
        // the list needs no lock.
        std::thread submitter([this] { executor.submit(note("from thread")); });
        submitter.join();
        calls.push_back("task");
    });
    executor.run();
    EXPECT_EQ(calls, (Calls{"task", "from thread"}));
}

}  // namespace
