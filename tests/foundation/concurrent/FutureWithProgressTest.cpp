#include <gtest/gtest.h>

#include <any>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestSchedulerScope.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;

std::string messageOf(const std::exception_ptr& e) { return exceptionMessage(e); }

// Through a plain Future handle a future with progress gives the plain forms.
using Source = FutureWithProgress<int>;
static_assert(std::is_same_v<decltype(std::declval<const Source&>().map([](int v) { return v; })), FutureWithProgress<int>>);
static_assert(std::is_same_v<decltype(std::declval<const Future<int>&>().map([](int v) { return v; })), Future<int>>);
static_assert(std::is_same_v<decltype(std::declval<const Source&>().flatmap([](int) { return Source(); })), FutureWithProgress<int>>);

TEST(PromiseWithProgressTest, ProgressComesFromTheFunctionWhilePendingAndIsOneOnceComplete) {
    struct Case {
        const char* name;
        bool withFunction;
        int completion;  // 0 pending, 1 resolved, 2 rejected
        float expected;
    };
    const Case cases[] = {{"no function", false, 0, 0.0f},
                          {"function", true, 0, 0.4f},
                          {"resolved", true, 1, 1.0f},
                          {"rejected", true, 2, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LumTest::LogCapture log;
        const PromiseWithProgress<int> p = c.withFunction ? PromiseWithProgress<int>([] { return 0.4f; }) : PromiseWithProgress<int>();
        if (c.completion == 1) p.resolve(1);
        if (c.completion == 2) p.reject("lost");
        EXPECT_FLOAT_EQ(p.futureWithProgress().progress(), c.expected);
    }
}

TEST(PromiseWithProgressTest, TheFunctionIsReadEachTimeReplaceableAndDroppedOnCompletion) {
    auto source = std::make_shared<float>(0.1f);
    const std::weak_ptr<float> watch = source;
    const PromiseWithProgress<int> p([source] { return *source; });
    const auto f = p.futureWithProgress();
    EXPECT_FLOAT_EQ(f.progress(), 0.1f);
    *source = 0.7f;
    EXPECT_FLOAT_EQ(f.progress(), 0.7f);
    p.setProgressFn([] { return 0.2f; });
    EXPECT_FLOAT_EQ(f.progress(), 0.2f);
    p.setProgressFn([source] { return *source; });
    source.reset();
    EXPECT_FALSE(watch.expired());
    p.resolve(1);
    EXPECT_TRUE(watch.expired());  // the function went with the handlers
    EXPECT_FLOAT_EQ(f.progress(), 1.0f);
}

TEST(PromiseWithProgressTest, OneViewServesBothFutureForms) {
    const PromiseWithProgress<int> p;
    const Promise<int>& plain = p;
    EXPECT_EQ(p.future(), p.futureWithProgress());
    EXPECT_EQ(plain.future(), p.futureWithProgress());
}

TEST(PromiseWithProgressTest, CompleteWithFollowsAnotherFutureAndItsProgress) {
    const PromiseWithProgress<int> inner([] { return 0.3f; });
    const PromiseWithProgress<int> outer;
    outer.completeWith(inner.futureWithProgress());
    EXPECT_FLOAT_EQ(outer.futureWithProgress().progress(), 0.3f);
    inner.resolve(4);
    EXPECT_EQ(outer.futureWithProgress().value(), 4);

    const PromiseWithProgress<int> failing;
    const PromiseWithProgress<int> custom;
    custom.completeWith(failing.futureWithProgress(), [] { return 0.9f; });
    EXPECT_FLOAT_EQ(custom.futureWithProgress().progress(), 0.9f);
    const auto error = makeException(LumException("e"));
    custom.futureWithProgress().onFailure([](std::exception_ptr) {});
    failing.futureWithProgress().onFailure([](std::exception_ptr) {});
    failing.reject(error);
    EXPECT_EQ(custom.futureWithProgress().exception(), error);
}

TEST(FutureWithProgressTest, MapCarriesMappedProgressAndTheMappedValue) {
    const PromiseWithProgress<int> p([] { return 0.8f; });
    const auto halved = p.futureWithProgress().map([](int v) { return v * 2; }, [](float x) { return x / 2; });
    const auto plain = p.futureWithProgress().map([](int v) { return std::to_string(v); });
    EXPECT_FLOAT_EQ(halved.progress(), 0.4f);
    EXPECT_FLOAT_EQ(plain.progress(), 0.8f);
    p.resolve(21);
    EXPECT_EQ(halved.value(), 42);
    EXPECT_FLOAT_EQ(halved.progress(), 1.0f);
    EXPECT_EQ(plain.value(), "21");
}

TEST(FutureWithProgressTest, FlatmapMeasuresOnlyTheFirstStage) {
    const PromiseWithProgress<int> first([] { return 0.5f; });
    const PromiseWithProgress<std::string> second([] { return 0.1f; });
    const auto chained = first.futureWithProgress().flatmap([&](int) { return second.futureWithProgress(); });
    const auto scaled = first.futureWithProgress().flatmap([&](int) { return second.futureWithProgress(); },
                                                           [](float x) { return x * 0.5f; });
    EXPECT_FLOAT_EQ(chained.progress(), 0.5f);
    EXPECT_FLOAT_EQ(scaled.progress(), 0.25f);
    first.resolve(1);
    EXPECT_FALSE(chained.isCompleted());
    EXPECT_FLOAT_EQ(chained.progress(), 1.0f);
    EXPECT_FLOAT_EQ(scaled.progress(), 0.5f);
    second.resolve("done");
    EXPECT_EQ(chained.value(), "done");
}

TEST(FutureWithProgressTest, AFunctionThatThrowsRejectsTheResult) {
    LumTest::LogCapture log;
    const PromiseWithProgress<int> p;
    const auto mapped = p.futureWithProgress().map([](int) -> int { throw InvalidOperationException("map"); });
    const auto flat = p.futureWithProgress().flatmap([](int) -> FutureWithProgress<int> { throw InvalidOperationException("flat"); });
    const auto combined = p.futureWithProgress().combine(
        FuturesWithProgress::success(2), [](int, int) -> int { throw InvalidOperationException("combine"); },
        [](float a, float b) { return a + b; });
    p.resolve(1);
    EXPECT_EQ(messageOf(mapped.exception()), "map");
    EXPECT_EQ(messageOf(flat.exception()), "flat");
    EXPECT_EQ(messageOf(combined.exception()), "combine");
}

TEST(FutureWithProgressTest, CombineJoinsValuesAndProgressInOrder) {
    const PromiseWithProgress<int> a([] { return 0.2f; });
    const PromiseWithProgress<std::string> d([] { return 0.6f; });
    const auto joined = a.futureWithProgress().combine(
        d.futureWithProgress(), [](int n, const std::string& s) { return s + std::to_string(n); },
        [](float pa, float pd) { return pa * 10 + pd; });
    EXPECT_FLOAT_EQ(joined.progress(), 2.6f);
    d.resolve("x");
    EXPECT_FLOAT_EQ(joined.progress(), 3.0f);
    a.resolve(7);
    EXPECT_EQ(joined.value(), "x7");

    const PromiseWithProgress<int> pending;
    const PromiseWithProgress<int> failing;
    const auto r = pending.futureWithProgress().combine(
        failing.futureWithProgress(), [](int x, int y) { return x + y; }, [](float x, float y) { return x + y; });
    const auto error = makeException(LumException("d"));
    r.onFailure([](std::exception_ptr) {});
    failing.reject(error);
    EXPECT_EQ(r.exception(), error);
}

TEST(FutureWithProgressTest, AsAnyKeepsProgressAndOutcome) {
    const PromiseWithProgress<int> p([] { return 0.25f; });
    const FutureWithProgress<std::any> any = Futures::asAny(p.futureWithProgress());
    EXPECT_FLOAT_EQ(any.progress(), 0.25f);
    p.resolve(3);
    EXPECT_EQ(std::any_cast<int>(any.value()), 3);
}

TEST(FuturesWithProgressTest, SequenceProgressIsTheMeanWithCompletedInputsCountingOne) {
    const PromiseWithProgress<int> zero([] { return 0.0f; });
    const PromiseWithProgress<int> half([] { return 0.5f; });
    const PromiseWithProgress<int> full([] { return 1.0f; });
    EXPECT_FLOAT_EQ(FuturesWithProgress::sequence(zero.futureWithProgress(), half.futureWithProgress(),
                                                  full.futureWithProgress())
                        .progress(),
                    0.5f);

    const PromiseWithProgress<int> slow([] { return 0.2f; });
    // The completed input is held by nobody but the sequence.
    const auto s = FuturesWithProgress::sequence(FuturesWithProgress::success(1), slow.futureWithProgress());
    EXPECT_FLOAT_EQ(s.progress(), 0.6f);
    slow.resolve(2);
    EXPECT_EQ(s.value(), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(s.progress(), 1.0f);

    const auto empty = FuturesWithProgress::sequence(std::vector<FutureWithProgress<int>>{});
    EXPECT_EQ(empty.value(), std::vector<int>{});
    EXPECT_FLOAT_EQ(empty.progress(), 1.0f);
}

TEST(FuturesWithProgressTest, SequenceFailsWithTheFirstFailureToArrive) {
    const PromiseWithProgress<int> x;
    const PromiseWithProgress<int> y;
    const auto s = FuturesWithProgress::sequence(x.futureWithProgress(), y.futureWithProgress());
    const auto error = makeException(LumException("y"));
    s.onFailure([](std::exception_ptr) {});
    y.reject(error);
    EXPECT_EQ(s.exception(), error);
}

TEST(FuturesWithProgressTest, ReduceUsesItsOwnCombineAndProgressFunctions) {
    const PromiseWithProgress<int> a([] { return 0.3f; });
    const PromiseWithProgress<int> b([] { return 0.9f; });
    const auto r = FuturesWithProgress::reduce(
        std::vector<FutureWithProgress<int>>{a.futureWithProgress(), b.futureWithProgress()},
        [](const std::vector<int>& v) { return v[0] - v[1]; },
        [](const std::vector<float>& p) { return p[0] < p[1] ? p[0] : p[1]; });
    EXPECT_FLOAT_EQ(r.progress(), 0.3f);
    b.resolve(1);
    a.resolve(10);
    EXPECT_EQ(r.value(), 9);
}

TEST(FuturesWithProgressTest, FactoriesAreCompleteAndFailureLogsAtOnce) {
    LumTest::LogCapture log;
    EXPECT_FLOAT_EQ(FuturesWithProgress::success(std::string("v")).progress(), 1.0f);
    const auto failed = FuturesWithProgress::failure<int>("Bundle missing");
    EXPECT_FLOAT_EQ(failed.progress(), 1.0f);
    EXPECT_EQ(log.warnings(),
              std::vector<std::string>{"Unhandled Promise Failure Type: System.Int32 Message: Bundle missing"});
}

TEST(FuturesWithProgressTest, ExceptionToFailureKeepsOnlyTheMessage) {
    LumTest::LogCapture log;
    const PromiseWithProgress<int> p;
    EXPECT_EQ(FuturesWithProgress::exceptionToFailure([&] { return p.futureWithProgress(); }), p.futureWithProgress());
    const auto failed =
        FuturesWithProgress::exceptionToFailure([]() -> FutureWithProgress<int> { throw KeyNotFoundException("no table"); });
    try {
        (void)failed.value();
        ADD_FAILURE() << "expected an exception";
    } catch (const KeyNotFoundException&) {
        ADD_FAILURE() << "the kind must not be kept";
    } catch (const LumException& e) {
        EXPECT_EQ(e.message(), "no table");
    }
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST(FuturesWithProgressTest, ReportProgressPerFrameReportsEachFrameWhilePending) {
    LumTest::TestSchedulerScope clock;
    float progress = 0.1f;
    const PromiseWithProgress<int> p([&] { return progress; });
    std::vector<float> reported;
    FuturesWithProgress::reportProgressPerFrame(p.futureWithProgress(), [&](float v) { reported.push_back(v); });
    EXPECT_TRUE(reported.empty());
    clock.fixedTick(1.0f);
    EXPECT_TRUE(reported.empty());
    clock.frameTick(0.016f);
    progress = 0.5f;
    clock.frameTick(0.016f);
    p.resolve(1);
    clock.frameTicks(3, 0.016f);
    EXPECT_EQ(reported, (std::vector<float>{0.1f, 0.5f}));
}

TEST(FuturesWithProgressTest, ReportProgressPerFrameStopsItsTaskOnceComplete) {
    LumTest::TestSchedulerScope clock;
    std::weak_ptr<void> state;
    int reports = 0;
    {
        const PromiseWithProgress<int> p;
        state = p.futureWithProgress().sharedState();
        FuturesWithProgress::reportProgressPerFrame(p.futureWithProgress(), [&](float) { ++reports; });
        clock.frameTick(0.016f);
        p.resolve(1);
    }
    clock.frameTicks(2, 0.016f);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(state.expired());  // the repeating task no longer holds the future
}

TEST(FuturesWithProgressTest, ReportProgressPerFrameCanBeCancelledAndSurvivesAThrowingProgress) {
    LumTest::TestSchedulerScope clock;
    LumTest::LogCapture log;
    bool fail = true;
    const PromiseWithProgress<int> p([&]() -> float {
        if (fail) throw InvalidOperationException("engine gone");
        return 0.5f;
    });
    int reports = 0;
    scheduler::TaskCancelAction handle =
        FuturesWithProgress::reportProgressPerFrame(p.futureWithProgress(), [&](float) { ++reports; });
    clock.frameTick(0.016f);
    EXPECT_EQ(log.exceptions(), std::vector<std::string>{"engine gone"});
    fail = false;
    clock.frameTick(0.016f);
    EXPECT_EQ(reports, 1);
    handle.dispatch();
    clock.frameTicks(2, 0.016f);
    EXPECT_EQ(reports, 1);
}

}  // namespace
