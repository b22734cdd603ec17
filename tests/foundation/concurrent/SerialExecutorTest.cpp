#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/SerialExecutor.h"
#include "framework/foundation/concurrent/SerialExecutorExtension.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;

class SerialExecutorTest : public ::testing::Test {
protected:
    // Submits a task that appends its name to the trail when run.
    void submitNamed(const std::string& name) {
        executor->submit([this, name] { trail.push_back(name); });
    }
    void submitFailing(const std::string& name) {
        executor->submit([this, name] {
            trail.push_back(name);
            throw InvalidOperationException(name + " failed");
        });
    }

    std::shared_ptr<SerialExecutor> executor = SerialExecutor::create();
    std::vector<std::string> trail;
};

TEST_F(SerialExecutorTest, RunCallsTasksInOrderIncludingThoseTheySubmit) {
    executor->run();  // empty: returns at once
    EXPECT_TRUE(trail.empty());

    submitNamed("A");
    executor->submit([this] {
        trail.push_back("B");
        submitNamed("B2");
    });
    submitNamed("C");
    executor->run();
    EXPECT_EQ(trail, (std::vector<std::string>{"A", "B", "C", "B2"}));
    EXPECT_EQ(executor->runAtMost(10), 0);
}

TEST_F(SerialExecutorTest, RunAtMostTakesOnlyWaitingTasksUpToTheLimit) {
    struct Case {
        int waiting;
        std::int32_t limit;
        std::int32_t taken;
    };
    for (const Case c : {Case{5, 2, 2}, Case{2, 5, 2}, Case{3, 0, 0}, Case{3, -1, 0}, Case{0, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << c.waiting << " waiting, at most " << c.limit);
        executor = SerialExecutor::create();
        trail.clear();
        for (int i = 0; i < c.waiting; ++i) submitNamed(std::to_string(i));
        EXPECT_EQ(executor->runAtMost(c.limit), c.taken);
        ASSERT_EQ(trail.size(), static_cast<std::size_t>(c.taken));
        executor->run();
        std::vector<std::string> expected;
        for (int i = 0; i < c.waiting; ++i) expected.push_back(std::to_string(i));
        EXPECT_EQ(trail, expected);  // the rest stayed in order
    }

    // A task submitted during runAtMost waits for a later call.
    trail.clear();
    executor->submit([this] { submitNamed("later"); });
    EXPECT_EQ(executor->runAtMost(5), 1);
    EXPECT_TRUE(trail.empty());
    EXPECT_EQ(executor->runAtMost(5), 1);
    EXPECT_EQ(trail, std::vector<std::string>{"later"});
}

TEST_F(SerialExecutorTest, HandleWithDefersEachCallToTheNextRun) {
    std::vector<int> seen;
    const Procedure<int> deferred = executor->handleWith<int>([&](int v) { seen.push_back(v); });
    deferred(7);
    deferred(8);
    EXPECT_TRUE(seen.empty());
    executor->run();
    EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

// A failing task must not cost the tasks its pass had already taken.
TEST_F(SerialExecutorTest, FailingTaskLeavesTheRunAndPutsUntriedTasksBackAtTheHead) {
    submitNamed("A");
    submitFailing("B");
    submitNamed("C");
    submitNamed("D");
    EXPECT_THROW(executor->run(), InvalidOperationException);
    submitNamed("E");
    executor->run();
    EXPECT_EQ(trail, (std::vector<std::string>{"A", "B", "C", "D", "E"}));

    trail.clear();
    submitFailing("F");
    submitNamed("G");
    submitNamed("H");
    EXPECT_THROW((void)executor->runAtMost(2), InvalidOperationException);
    submitNamed("I");
    EXPECT_EQ(executor->runAtMost(10), 3);
    EXPECT_EQ(trail, (std::vector<std::string>{"F", "G", "H", "I"}));
}

TEST_F(SerialExecutorTest, SubmittedFunctionCompletesItsFutureWhenRun) {
    const Future<int> answer = SerialExecutorExtension::submit(*executor, [] { return 42; });
    const Future<int> failing =
        SerialExecutorExtension::submit(*executor, []() -> int { throw InvalidArgumentException("no answer"); });
    std::string failure;
    failing.onFailure([&](std::exception_ptr e) { failure = exceptionMessage(e); });
    EXPECT_FALSE(answer.isCompleted());

    EXPECT_THROW(executor->run(), InvalidArgumentException);
    EXPECT_TRUE(answer.isSuccess());
    EXPECT_EQ(answer.value(), 42);
    EXPECT_TRUE(failing.isFailure());
    EXPECT_EQ(failure, "no answer");
}

// Producers on several threads, one owner running: nothing lost, each
// producer's tasks in its own order, futures completed on the owner's thread.
TEST_F(SerialExecutorTest, ConcurrentProducersLoseNothingAndKeepTheirOrder) {
    constexpr int producers = 4;
    constexpr int perProducer = 500;
    std::vector<std::vector<int>> ran(producers);  // touched by the owner only
    std::atomic<int> total{0};
    std::vector<Future<int>> futures(perProducer);
    const std::thread::id owner = std::this_thread::get_id();
    std::atomic<bool> completedOnOwner{true};

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            const Procedure<int> deferred = executor->handleWith<int>([&, p](int i) {
                ran[static_cast<std::size_t>(p)].push_back(i);
                total.fetch_add(1);
            });
            for (int i = 0; i < perProducer; ++i) {
                if (p == 0) {
                    futures[static_cast<std::size_t>(i)] = SerialExecutorExtension::submit(*executor, [&, i] {
                        if (std::this_thread::get_id() != owner) completedOnOwner = false;
                        ran[0].push_back(i);
                        total.fetch_add(1);
                        return i * 2;
                    });
                } else if (i % 2 == 0) {
                    deferred(i);
                } else {
                    executor->submit([&, p, i] {
                        ran[static_cast<std::size_t>(p)].push_back(i);
                        total.fetch_add(1);
                    });
                }
            }
        });
    }
    while (total.load() < producers * perProducer) {
        if (executor->runAtMost(7) == 0) executor->run();
        std::this_thread::yield();
    }
    for (auto& t : threads) t.join();
    executor->run();

    EXPECT_EQ(total.load(), producers * perProducer);
    EXPECT_TRUE(completedOnOwner.load());
    std::vector<int> expected(perProducer);
    for (int i = 0; i < perProducer; ++i) expected[static_cast<std::size_t>(i)] = i;
    for (int p = 0; p < producers; ++p) EXPECT_EQ(ran[static_cast<std::size_t>(p)], expected) << "producer " << p;
    for (int i = 0; i < perProducer; ++i) EXPECT_EQ(futures[static_cast<std::size_t>(i)].value(), i * 2);
}

}  // namespace
