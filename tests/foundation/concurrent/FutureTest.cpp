#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Promise.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;

std::string messageOf(const std::exception_ptr& e) { return exceptionMessage(e); }

TEST(PromiseTest, OnlyTheFirstCompletionCounts) {
    LumTest::LogCapture log;
    Promise<int> p;
    int successes = 0;
    p.future().onSuccess([&](int) { ++successes; });
    p.resolve(1);
    p.resolve(2);
    p.reject("late");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(p.future().value(), 1);
    EXPECT_TRUE(p.isResolved());
    EXPECT_FALSE(p.isRejected());
    EXPECT_TRUE(log.entries().empty());
}

TEST(PromiseTest, CompletionHandlersRunBeforeSuccessHandlersEachInRegistrationOrder) {
    Promise<int> p;
    const Future<int> f = p.future();
    std::vector<std::string> order;
    f.onSuccess([&](int) { order.push_back("s1"); });
    f.onComplete([&](const Validation<int>&) { order.push_back("c1"); });
    f.onSuccess([&](int) { order.push_back("s2"); });
    f.onComplete([&](const Validation<int>&) { order.push_back("c2"); });
    p.resolve(3);
    EXPECT_EQ(order, (std::vector<std::string>{"c1", "c2", "s1", "s2"}));
}

TEST(PromiseTest, HandlersAddedAfterCompletionRunAtOnceOrNever) {
    Promise<std::string> resolved;
    resolved.resolve("v");
    std::vector<std::string> seen;
    resolved.future().onSuccess([&](const std::string& v) { seen.push_back("s:" + v); });
    resolved.future().onComplete([&](const Validation<std::string>& v) {
        seen.push_back(v.hasException() ? "c:failed" : "c:" + v.value());
    });
    resolved.future().onFailure([&](std::exception_ptr) { seen.push_back("f"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"s:v", "c:v"}));

    Promise<int> rejected;
    const auto error = makeException(InvalidOperationException("boom"));
    rejected.reject(error);
    std::exception_ptr received;
    rejected.future().onFailure([&](std::exception_ptr e) { received = e; });
    rejected.future().onSuccess([&](int) { ADD_FAILURE() << "success after reject"; });
    EXPECT_EQ(received, error);  // the very object
    EXPECT_THROW((void)rejected.future().value(), InvalidOperationException);
    EXPECT_EQ(rejected.future().exception(), error);
}

TEST(PromiseTest, ValueWhilePendingThrowsIncompleteFuture) {
    Promise<int> p;
    try {
        (void)p.future().value();
        FAIL() << "no exception";
    } catch (const LumException& e) {
        EXPECT_EQ(e.message(), "incomplete future");
    }
    EXPECT_FALSE(p.value().has_value());
    EXPECT_EQ(p.future().exception(), nullptr);
}

TEST(PromiseTest, UnhandledRejectionWarningDependsOnTheHandlersPresent) {
    const struct {
        const char* name;
        bool withCompletion;
        bool withSuccess;
        bool withFailure;
        bool warns;
    } cases[] = {
        {"no handler", false, false, false, true},
        {"success handler only", false, true, false, true},
        {"completion handler", true, false, false, false},
        {"failure handler", false, false, true, false},
    };
    for (const auto& c : cases) {
        LumTest::LogCapture log;
        Promise<bool> p;
        if (c.withCompletion) p.future().onComplete([](const Validation<bool>&) {});
        if (c.withSuccess) p.future().onSuccess([](bool) {});
        if (c.withFailure) p.future().onFailure([](std::exception_ptr) {});
        p.reject("No network connection");
        const std::vector<std::string> expected =
            c.warns ? std::vector<std::string>{"Unhandled Promise Failure Type: System.Boolean Message: No network connection"}
                    : std::vector<std::string>{};
        EXPECT_EQ(log.warnings(), expected) << c.name;
    }
}

struct MutedLater {};

TEST(PromiseTest, MutingAfterTheFirstUnhandledRejectionDoesNotSilenceLaterOnes) {
    LumTest::LogCapture log;
    Promise<MutedLater>().reject("first");
    PromiseLogging::mute<MutedLater>();
    Promise<MutedLater>().reject("second");
    EXPECT_EQ(log.warnings().size(), 2u);
    PromiseLogging::resetForTests();
}

struct MutedEarly {};

TEST(PromiseTest, AMutedTypeLogsNothing) {
    LumTest::LogCapture log;
    PromiseLogging::mute<MutedEarly>();
    Promise<MutedEarly>().reject("quiet");
    EXPECT_TRUE(log.warnings().empty());
    PromiseLogging::resetForTests();
}

TEST(PromiseTest, AHandlerRegisteredDuringCompletionRunsAtOnce) {
    Promise<int> p;
    const auto f = p.future();
    std::vector<std::string> order;
    f.onSuccess([&](int) {
        order.push_back("first");
        f.onSuccess([&](int) { order.push_back("nested"); });
    });
    f.onSuccess([&](int) { order.push_back("second"); });
    p.resolve(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "nested", "second"}));
}

TEST(PromiseTest, AThrowingCompletionHandlerLeavesResolveAndSkipsTheSuccessHandlers) {
    Promise<int> p;
    bool successRan = false;
    p.future().onComplete([](const Validation<int>&) { throw InvalidOperationException("handler"); });
    p.future().onSuccess([&](int) { successRan = true; });
    EXPECT_THROW(p.resolve(5), InvalidOperationException);
    EXPECT_TRUE(p.isCompleted());
    EXPECT_TRUE(p.isResolved());
    EXPECT_FALSE(successRan);
    int late = 0;
    p.future().onSuccess([&](int v) { late = v; });
    EXPECT_EQ(late, 5);
}

TEST(PromiseTest, CompleteWithAndCompleteWithFutureCarryTheOutcome) {
    Promise<int> a;
    a.completeWith(Validation<int>::success(4));
    EXPECT_EQ(a.future().value(), 4);

    Promise<int> b;
    const auto error = makeException(KeyNotFoundException("k"));
    b.completeWith(Validation<int>::failure(error));
    EXPECT_EQ(b.future().exception(), error);

    Promise<int> source;
    Promise<int> follower;
    follower.completeWithFuture(source.future());
    EXPECT_FALSE(follower.isCompleted());
    source.resolve(9);
    EXPECT_EQ(follower.future().value(), 9);
}

TEST(ValidationTest, TextFormAndFromFunction) {
    EXPECT_EQ(Validation<int>::success(3).toString(), "3");
    EXPECT_EQ(Validation<int>::failure(makeException(LumException("bad"))).toString(), "bad");
    EXPECT_EQ(Validation<int>::failure(makeException(LumException("bad"))).value(), 0);  // the default
    const auto thrown = Validation<int>::fromFunction([]() -> int { throw ArithmeticException("x"); });
    EXPECT_TRUE(thrown.hasException());
    EXPECT_EQ(Validation<int>::fromFunction([] { return 7; }).value(), 7);
}

TEST(FutureChainTest, MapPassesFailuresThroughWithoutCallingTheFunction) {
    LumTest::LogCapture log;
    Promise<int> p;
    bool called = false;
    const auto mapped = p.future().map([&](int v) {
        called = true;
        return v * 2;
    });
    const auto error = makeException(InvalidOperationException("no"));
    p.reject(error);
    EXPECT_FALSE(called);
    EXPECT_EQ(mapped.exception(), error);

    Promise<int> q;
    const auto text = q.future().map([](int v) { return std::to_string(v) + "!"; });
    q.resolve(21);
    EXPECT_EQ(text.value(), "21!");
}

TEST(FutureChainTest, AThrowingFunctionRejectsTheDerivedFuture) {
    LumTest::LogCapture log;
    Promise<int> p;
    const auto viaMap = p.future().map([](int) -> int { throw ArithmeticException("map"); });
    const auto viaFlatmap = p.future().flatmap([](int) -> Future<int> { throw ArithmeticException("flatmap"); });
    const auto viaAndThen = p.future().andThen([](const Validation<int>&) { throw ArithmeticException("andThen"); });
    EXPECT_NO_THROW(p.resolve(1));
    EXPECT_EQ(messageOf(viaMap.exception()), "map");
    EXPECT_EQ(messageOf(viaFlatmap.exception()), "flatmap");
    EXPECT_EQ(messageOf(viaAndThen.exception()), "andThen");
}

TEST(FutureChainTest, AndThenRunsBeforeTheDerivedFutureCompletesWithTheSameOutcome) {
    Promise<int> p;
    std::vector<std::string> order;
    const auto derived = p.future().andThen([&](const Validation<int>& v) {
        order.push_back("fn:" + v.toString());
    });
    derived.onSuccess([&](int v) { order.push_back("derived:" + std::to_string(v)); });
    p.resolve(8);
    EXPECT_EQ(order, (std::vector<std::string>{"fn:8", "derived:8"}));
}

TEST(FutureChainTest, FlatmapOverACompletedInnerFutureCompletesInsideTheSourceCompletion) {
    Promise<int> p;
    Promise<std::string> inner;
    inner.resolve("ready");
    const auto derived = p.future().flatmap([&](int) { return inner.future(); });
    EXPECT_FALSE(derived.isCompleted());
    p.resolve(0);
    EXPECT_TRUE(derived.isCompleted());
    EXPECT_EQ(derived.value(), "ready");

    Promise<int> later;
    Promise<int> pendingInner;
    const auto follows = later.future().flatmap([&](int) { return pendingInner.future(); });
    later.resolve(1);
    EXPECT_FALSE(follows.isCompleted());
    pendingInner.resolve(2);
    EXPECT_EQ(follows.value(), 2);
}

TEST(FutureConcurrencyTest, RegistrationsRacingACompletionEachRunExactlyOnce) {
    constexpr int kThreads = 6;
    constexpr int kPerThread = 400;
    for (int round = 0; round < 20; ++round) {
        Promise<int> p;
        const Future<int> f = p.future();
        std::atomic<int> ran{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&] {
                while (!go.load()) std::this_thread::yield();
                for (int i = 0; i < kPerThread; ++i) f.onSuccess([&](int) { ran.fetch_add(1); });
            });
        }
        std::thread completer([&] {
            while (!go.load()) std::this_thread::yield();
            p.resolve(round);
            p.reject("second completion is ignored");
        });
        go.store(true);
        for (auto& t : threads) t.join();
        completer.join();
        EXPECT_EQ(ran.load(), kThreads * kPerThread);
        EXPECT_EQ(f.value(), round);
    }
}

TEST(FutureConcurrencyTest, RacingCompletionsLeaveExactlyOneOutcome) {
    for (int round = 0; round < 50; ++round) {
        Promise<int> p;
        std::atomic<int> handlers{0};
        p.future().onComplete([&](const Validation<int>&) { handlers.fetch_add(1); });
        std::thread a([&] { p.resolve(1); });
        std::thread b([&] { p.reject("lost"); });
        a.join();
        b.join();
        EXPECT_EQ(handlers.load(), 1);
        EXPECT_NE(p.isResolved(), p.isRejected());
    }
}

}  // namespace
