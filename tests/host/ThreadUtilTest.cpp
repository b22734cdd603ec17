/*
 * Checks on which thread work, completions and errors arrive when they pass between background
 * threads and the main thread. Background work is joined first, and then the engine is stepped to
 * run what was queued for the main thread. Comparing the state before and after that step shows
 * what had to wait for it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/thread/ThreadUtil.h"
#include "tests/host/HostFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using LumEngine::concurrent::Future;
using LumEngine::concurrent::Promise;
using LumEngine::concurrent::Validation;
using LumHost::MainThreadExecutor;
using LumHost::ThreadUtil;

class ThreadUtilTest : public HostTest::HostFixture {
protected:
    // The main-thread side of these tests goes through this executor, and handing work to the main
    // thread without one throws.
    ThreadUtilTest() { MainThreadExecutor::create(); }

    const LumTest::LogCapture log;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(ThreadUtilTest, AnEscapingExceptionIsLoggedOnTheMainThreadAtItsNextDrain) {
    std::atomic<bool> ran{false};
    ThreadUtil::executeInThread([&] {
        ran = true;
        throw std::runtime_error("worker broke");
    });
    ThreadUtil::joinAll();
    EXPECT_TRUE(ran);
    // The worker has ended, yet its error must not be logged before the main thread drains its
    // queue.
    EXPECT_TRUE(log.exceptions().empty());
    engine.step(0.25f);
    EXPECT_EQ(log.exceptions(), (std::vector<std::string>{"worker broke"}));
}

TEST_F(ThreadUtilTest, TheFutureOfAThreadCompletesOnThatThread) {
    std::thread::id resolvedOn;
    std::promise<void> gate;  // holds the worker until the handler is in place
    // Sharing the future makes the captured handle copyable, so the lambda is copyable as well; a
    // plain std::future would make it move-only.
    const auto succeeded = ThreadUtil::executeInThreadWithFuture([opened = gate.get_future().share()] { opened.wait(); });
    succeeded.onSuccess([&](const bool& value) {
        EXPECT_TRUE(value);
        resolvedOn = std::this_thread::get_id();
    });
    // The handler is registered by now, so it is the worker's completion that calls it, on the
    // worker's thread.
    gate.set_value();
    const auto failed = ThreadUtil::executeInThreadWithFuture([] { throw std::runtime_error("worker broke"); });
    failed.onFailure([](std::exception_ptr) {});
    ThreadUtil::joinAll();

    EXPECT_TRUE(succeeded.isSuccess());
    // A default id stands for no thread. Without this check the next one would also pass if the
    // handler had never been called.
    EXPECT_NE(resolvedOn, std::thread::id{});
    EXPECT_NE(resolvedOn, mainThread);
    ASSERT_TRUE(failed.isFailure());
    EXPECT_EQ(LumEngine::exceptionMessage(failed.exception()), "worker broke");
    engine.step(0.25f);
    EXPECT_TRUE(log.exceptions().empty());  // a rejection, not a log line
}

TEST_F(ThreadUtilTest, CurrentThreadResolveCompletesOnTheMainThreadNeverAtOnce) {
    struct Case {
        const char* name;
        bool fail;
        bool fromThread;
    };
    for (const Case c : {Case{"resolved here", false, false}, Case{"rejected here", true, false},
                         Case{"resolved on a thread", false, true}, Case{"rejected on a thread", true, true}}) {
        SCOPED_TRACE(c.name);
        const Promise<std::string> source;
        const auto complete = [&] {
            if (c.fail) {
                source.reject("source broke");
            } else {
                source.resolve("value");
            }
        };
        // The source completes either here, before it is handed over, or later on a worker. In
        // both orders the derived future has to stay open until the step.
        if (!c.fromThread) complete();
        const Future<std::string> onMain = ThreadUtil::currentThreadResolve(source.future());
        std::thread::id completedOn;
        onMain.onComplete([&](const Validation<std::string>&) { completedOn = std::this_thread::get_id(); });
        if (c.fromThread) {
            std::thread worker(complete);
            // Joined before the check below, so the source has certainly completed and only the
            // step is still to come.
            worker.join();
        }
        EXPECT_FALSE(onMain.isCompleted());
        engine.step(0.25f);
        ASSERT_TRUE(onMain.isCompleted());
        EXPECT_EQ(completedOn, mainThread);
        if (c.fail) {
            EXPECT_EQ(onMain.exception(), source.future().exception());  // the same exception object
        } else {
            EXPECT_EQ(onMain.value(), "value");
        }
    }
}

TEST_F(ThreadUtilTest, JoinAllWaitsForThreadsTheyStart) {
    std::atomic<int> finished{0};
    ThreadUtil::executeInThread([&] {
        ThreadUtil::executeInThread([&] {
            // The delay makes the inner thread outlast the outer one, so a join that covered just
            // the first thread would most likely return with a count of 1.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++finished;
        });
        ++finished;
    });
    ThreadUtil::joinAll();
    EXPECT_EQ(finished, 2);
}

}  // namespace
