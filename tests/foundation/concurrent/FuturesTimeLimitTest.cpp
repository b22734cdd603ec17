/*
 * Checks the time limits set on a pending future, where the input and a timer compete and the
 * first to finish decides the result. TestSchedulerScope supplies the clock: time moves only
 * through its ticks, so nothing sleeps, and the scope has to exist before a limit is set on a
 * pending input. An input that is already complete needs no scheduler. Futures keeps its scheduler
 * between calls, which is why two tests reset it together with the factory.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestSchedulerScope.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;

std::string messageOf(const std::exception_ptr& e) { return exceptionMessage(e); }

bool endsWith(const std::string& text, const std::string& end) {
    // The size comparison must come first: without it, a text shorter than the ending would make
    // the unsigned subtraction wrap around.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(FuturesTimeLimitTest, CompletedInputsAreReturnedAsTheyAre) {
    scheduler::SchedulerFactory::resetForTests();  // no scheduler is needed for these
    Futures::resetSchedulerForTests();
    const Future<int> done = Futures::success(1);
    const Future<int> failed = Futures::failure<int>("no");
    EXPECT_EQ(Futures::completeAfter<int>(done, 1.0f, [](Promise<int>) {}), done);
    EXPECT_EQ(Futures::rejectAfter(failed, 1.0f), failed);
    EXPECT_EQ(Futures::resolveAfter(done, 1.0f), done);
}

TEST(FuturesTimeLimitTest, WithoutASchedulerConstructorAPendingInputThrowsAndALaterCallRetries) {
    LumTest::LogCapture log;
    scheduler::SchedulerFactory::resetForTests();
    Futures::resetSchedulerForTests();
    const Promise<int> p;
    // Written as a try block because the message is checked as well as the type.
    try {
        (void)Futures::rejectAfter(p.future(), 1.0f);
        ADD_FAILURE() << "expected an exception";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "Constructor Function is still NULL");
    }
    // Once a scheduler can be made, the same call works, so the earlier failure is not remembered.
    // Four ticks of 0.25 reach the limit of 1.0 exactly.
    LumTest::TestSchedulerScope clock;
    const auto limited = Futures::rejectAfter(p.future(), 1.0f);
    clock.frameTicks(4, 0.25f);
    EXPECT_TRUE(limited.isFailure());
}

TEST(FuturesTimeLimitTest, RejectAfterTimesOutWithTheSecondsInTheMessage) {
    struct Case {
        float seconds;
        std::string tail;
    };
    const Case cases[] = {{2.5f, " timeout after 2.5 seconds."}, {10.0f, " timeout after 10 seconds."}};
    for (const Case& c : cases) {
        LumTest::TestSchedulerScope clock;
        const Promise<int> p;
        const auto limited = Futures::rejectAfter(p.future(), c.seconds);
        // Stops one tick short: for 2.5 seconds, 2.5 / 0.5 - 1 = 4 ticks, which is 2.0 seconds.
        // The next tick reaches the limit. Halves are exact in binary floating point, so no
        // rounding shifts the count.
        clock.frameTicks(static_cast<int>(c.seconds / 0.5f) - 1, 0.5f);
        EXPECT_FALSE(limited.isCompleted());
        clock.frameTick(0.5f);
        ASSERT_TRUE(limited.isFailure());
        EXPECT_PRED2(endsWith, messageOf(limited.exception()), c.tail);
        p.resolve(1);  // too late
        EXPECT_TRUE(limited.isFailure());
    }
}

TEST(FuturesTimeLimitTest, AnInputThatWinsDecidesAndTheLaterTimeoutChangesNothing) {
    LumTest::TestSchedulerScope clock;
    LumTest::LogCapture log;
    const Promise<std::string> ok;
    const Promise<std::string> failing;
    const auto a = Futures::rejectAfter(ok.future(), 1.0f);
    const auto b = Futures::resolveAfter(failing.future(), 1.0f);
    ok.resolve("v");
    const auto error = makeException(LumException("e"));
    // Attached before the rejection; without a handler the failure of b would be logged as
    // unhandled and the empty log check would fail.
    b.onFailure([](std::exception_ptr) {});
    failing.reject(error);
    // 1.5 seconds in all, past both limits of 1.0, so late timeouts have had their chance to
    // interfere.
    clock.frameTicks(3, 0.5f);
    EXPECT_EQ(a.value(), "v");
    EXPECT_EQ(b.exception(), error);
    EXPECT_TRUE(log.entries().empty());
}

TEST(FuturesTimeLimitTest, ResolveAfterGivesTheDefaultValue) {
    LumTest::TestSchedulerScope clock;
    const Promise<int> number;
    const Promise<std::string> text;
    const Promise<bool> flag;
    const auto n = Futures::resolveAfter(number.future(), 0.5f);
    const auto t = Futures::resolveAfter(text.future(), 0.5f);
    const auto f = Futures::resolveAfter(flag.future(), 0.5f);
    clock.fixedTick(5.0f);  // frame time drives the limits, not fixed time
    EXPECT_FALSE(n.isCompleted());
    clock.frameTick(0.5f);
    EXPECT_EQ(n.value(), 0);
    EXPECT_EQ(t.value(), "");
    EXPECT_FALSE(f.value());
}

TEST(FuturesTimeLimitTest, CompleteAfterRunsItsProcedureWhenTheTimeIsUpEvenIfTheInputWon) {
    LumTest::TestSchedulerScope clock;
    const Promise<int> p;
    int procRuns = 0;
    // Completion of the input does not cancel the procedure. It still runs once at 1.0 seconds,
    // but its 99 comes too late to replace the 1.
    const auto limited = Futures::completeAfter<int>(p.future(), 1.0f, [&](Promise<int> own) {
        ++procRuns;
        own.resolve(99);
    });
    p.resolve(1);
    clock.frameTicks(2, 0.5f);
    EXPECT_EQ(procRuns, 1);
    EXPECT_EQ(limited.value(), 1);
}

TEST(FuturesTimeLimitTest, TheLimitsUseASchedulerOfTheirOwn) {
    LumTest::TestSchedulerScope clock;
    const auto shared = scheduler::SchedulerFactory::getScheduler();
    shared->pause();  // pausing the shared scheduler does not hold the limits
    const Promise<int> p;
    const auto limited = Futures::rejectAfter(p.future(), 0.5f);
    EXPECT_NE(Futures::scheduler(), shared);
    EXPECT_EQ(Futures::scheduler(), Futures::scheduler());
    clock.frameTick(0.5f);
    EXPECT_TRUE(limited.isFailure());
}

}  // namespace
