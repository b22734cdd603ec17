/*
 * Checks the future combinators through what a caller can observe: completion state, value,
 * identity of the stored exception and the order in which callbacks run. Inputs either come
 * complete from Futures::success and Futures::failure, or belong to a Promise that the test
 * settles by hand after building the combinator, so that a chosen order of arrival can be staged.
 * Exceptions made with makeException are compared as pointers, which shows that the same object
 * travelled through; messageOf serves where only the text is known. Where logging matters, the
 * LogCapture is declared before the futures, because a rejection that no handler receives is
 * reported as a warning.
 */
#include <gtest/gtest.h>

#include <any>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;

std::string messageOf(const std::exception_ptr& e) { return exceptionMessage(e); }

TEST(SuccessTest, IsCompleteAndRunsHandlersAtOnce) {
    const auto f = Futures::success(5);
    EXPECT_TRUE(f.isCompleted());
    EXPECT_TRUE(f.isSuccess());
    EXPECT_FALSE(f.isFailure());
    EXPECT_EQ(f.value(), 5);
    EXPECT_EQ(f.exception(), nullptr);
    EXPECT_FALSE(f.message().has_value());
    // The handlers run inside the registering calls, so the list is complete when it is compared,
    // in order of registration. The onFailure handler must add nothing; a stray "f" would make the
    // vectors differ.
    std::vector<std::string> seen;
    f.onComplete([&](const Validation<int>& v) { seen.push_back(v.hasException() ? "c:failed" : "c:" + std::to_string(v.value())); });
    f.onSuccess([&](int v) { seen.push_back("s:" + std::to_string(v)); });
    f.onFailure([&](std::exception_ptr) { seen.push_back("f"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"c:5", "s:5"}));
}

TEST(SuccessTest, ChainingRunsAtOnceAndAndThenGivesANewFutureOfTheSameValue) {
    const auto f = Futures::success(std::string("ab"));
    const Future<std::size_t> mapped = f.map([](const std::string& s) { return s.size(); });
    EXPECT_EQ(mapped.value(), 2u);

    // This promise is never settled, so the equality below cannot come from equal outcomes: on a
    // success, flatmap hands back the very future that the function returned.
    const Promise<int> inner;
    const Future<int> flat = f.flatmap([&](const std::string&) { return inner.future(); });
    EXPECT_EQ(flat, inner.future());

    int calls = 0;
    const Future<std::string> then = f.andThen([&](const Validation<std::string>& v) {
        ++calls;
        EXPECT_FALSE(v.hasException());
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(then.value(), "ab");
    // Both futures hold "ab", so == compares identity and not values, and andThen does not return
    // the future it was called on.
    EXPECT_FALSE(then == f);
}

TEST(SuccessTest, AFunctionThatThrowsGivesAFailureOfWhatItThrew) {
    LumTest::LogCapture log;
    const auto f = Futures::success(1);
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void, and the mapped future would no longer be one of int.
    const auto mapped = f.map([](int) -> int { throw InvalidOperationException("map"); });
    const auto flat = f.flatmap([](int) -> Future<int> { throw InvalidOperationException("flat"); });
    // The callback of andThen has no result to pass on, yet an exception from it still replaces
    // the value 1 with a failure.
    const auto then = f.andThen([](const Validation<int>&) { throw InvalidOperationException("then"); });
    EXPECT_EQ(messageOf(mapped.exception()), "map");
    EXPECT_EQ(messageOf(flat.exception()), "flat");
    EXPECT_EQ(messageOf(then.exception()), "then");
    EXPECT_TRUE(log.entries().empty());
}

TEST(FailureTest, HoldsTheExceptionObjectAndNeverCallsMapOrFlatmap) {
    LumTest::LogCapture log;
    const auto error = makeException(KeyNotFoundException("missing"));
    const auto f = Futures::failure<int>(error);
    EXPECT_TRUE(f.isCompleted());
    EXPECT_FALSE(f.isSuccess());
    EXPECT_TRUE(f.isFailure());
    // Pointer equality: the failure keeps the given exception object and does not wrap or copy it.
    EXPECT_EQ(f.exception(), error);
    EXPECT_THROW((void)f.value(), KeyNotFoundException);

    bool called = false;
    // The function would turn int into double, so the failure has to move into a future of another
    // type without a value to convert. The same exception pointer must come out at the other end.
    const auto mapped = f.map([&](int) {
        called = true;
        return 1.5;
    });
    const auto flat = f.flatmap([&](int) {
        called = true;
        return Futures::success(std::string());
    });
    EXPECT_FALSE(called);
    EXPECT_EQ(mapped.exception(), error);
    EXPECT_EQ(flat.exception(), error);

    std::vector<std::string> seen;
    // Unlike map, andThen also runs on a failure, and its result keeps the original exception. The
    // onSuccess handler is dropped, hence just two entries in the list.
    const auto then = f.andThen([&](const Validation<int>& v) { seen.push_back(v.hasException() ? "then:failed" : "then:ok"); });
    f.onSuccess([&](int) { seen.push_back("s"); });
    f.onFailure([&](std::exception_ptr e) { seen.push_back("f:" + messageOf(e)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"then:failed", "f:missing"}));
    EXPECT_EQ(then.exception(), error);
    EXPECT_TRUE(log.entries().empty());  // failures known at once are never "unhandled"
}

TEST(FailureTest, FactoryFormsCarryTextOrTheExceptionKind) {
    EXPECT_EQ(messageOf(Futures::failure<int>("not logged in").exception()), "not logged in");
    // The exception is passed by value here, and value() must still throw it as
    // NotSupportedException, not as some base type.
    EXPECT_THROW((void)Futures::failure<int>(NotSupportedException("no ad")).value(), NotSupportedException);
    // A null pointer is refused as a reason for failure. The expectation spans both the factory
    // call and value(), so it fixes the type of the exception but not which of the two raises it.
    EXPECT_THROW((void)Futures::failure<int>(std::exception_ptr{}), ArgumentNullException);
}

TEST(FuturesTest, ExceptionToFailureKeepsTheThrownObjectAndPassesFuturesThrough) {
    const auto thrown = Futures::exceptionToFailure([]() -> Future<int> { throw KeyNotFoundException("k"); });
    EXPECT_THROW((void)thrown.value(), KeyNotFoundException);

    const Promise<int> p;
    // The future is still pending, so this holds only if the wrapper returns the function's own
    // future and does not build a new one around it.
    EXPECT_EQ(Futures::exceptionToFailure([&] { return p.future(); }), p.future());
    const auto failed = Futures::failure<int>("late");
    // A failure that is returned, not thrown, takes the ordinary path and keeps its exception
    // pointer.
    EXPECT_EQ(Futures::exceptionToFailure([&] { return failed; }).exception(), failed.exception());
}

TEST(FuturesTest, AsAnyKeepsTheOutcome) {
    EXPECT_EQ(std::any_cast<int>(Futures::asAny(Futures::success(3)).value()), 3);
    const auto error = makeException(LumException("e"));
    EXPECT_EQ(Futures::asAny(Futures::failure<int>(error)).exception(), error);

    const Promise<std::string> p;
    // The conversion has to wait for the source. Once it is resolved, the any must hold a
    // std::string, the promise's type, although a literal was passed; any_cast needs the exact
    // type and throws on a mismatch.
    const Future<std::any> later = Futures::asAny(p.future());
    EXPECT_FALSE(later.isCompleted());
    p.resolve("v");
    EXPECT_EQ(std::any_cast<std::string>(later.value()), "v");
}

// With no inputs there is no arrival that could trigger completion, so each combinator has to
// finish inside the call.
TEST(FuturesTest, EmptyListsCompleteAtOnce) {
    const std::vector<Future<int>> none;
    EXPECT_TRUE(Futures::sequence(none).value().empty());
    EXPECT_TRUE(Futures::batch(none).value().empty());
    // The function is called even for an empty list: 0 + 10 gives 10. The added 10 tells a real
    // call apart from a default int of 0.
    EXPECT_EQ(Futures::reduce(none, [](const std::vector<int>& v) { return static_cast<int>(v.size()) + 10; }).value(), 10);
    EXPECT_TRUE(Futures::allTrue(std::vector<Future<bool>>{}).value());
}

TEST(FuturesTest, ReduceCombinesValuesInListOrderWhateverTheOrderOfArrival) {
    const Promise<std::string> x;
    const Promise<std::string> y;
    int combines = 0;
    // Values are placed by list position: "b" arrives first but stays at index 1, and "a" later
    // fills index 0, giving "ab". Collecting by arrival would give "ba". The counter shows that
    // the function runs once, after the last input.
    const auto joined = Futures::reduce(std::vector<Future<std::string>>{x.future(), y.future()},
                                        [&](const std::vector<std::string>& v) {
                                            ++combines;
                                            return v[0] + v[1];
                                        });
    y.resolve("b");
    EXPECT_FALSE(joined.isCompleted());
    x.resolve("a");
    EXPECT_EQ(joined.value(), "ab");
    EXPECT_EQ(combines, 1);

    // In this form the function comes first and the futures follow as separate arguments. 1 * 10 +
    // 2 gives 12, while swapped values would give 21.
    const auto already = Futures::reduce([](const std::vector<int>& v) { return v[0] * 10 + v[1]; },
                                         Futures::success(1), Futures::success(2));
    EXPECT_EQ(already.value(), 12);
}

TEST(FuturesTest, ReduceFailsWithTheFirstFailureToArrive) {
    const Promise<int> x;
    const Promise<int> y;
    const auto r = Futures::reduce(std::vector<Future<int>>{x.future(), y.future()},
                                   [](const std::vector<int>&) { return 0; });
    const auto yError = makeException(LumException("y"));
    y.reject(yError);
    // The result has already failed with y's exception, so this later rejection must not replace
    // it, although x stands first in the list. Compare sequence, which goes by position.
    x.reject("x");
    EXPECT_EQ(r.exception(), yError);
}

TEST(FuturesTest, AllTrue) {
    struct Case {
        std::vector<bool> values;
        bool expected;
    };
    const Case cases[] = {{{true, true}, true}, {{true, false}, false}, {{false}, false}, {{true}, true}};
    for (const Case& c : cases) {
        std::vector<Future<bool>> futures;
        // Elements of a vector of bool are read through proxy objects; copying each into a plain
        // bool makes success deduce a future of bool.
        for (const bool v : c.values) futures.push_back(Futures::success(v));
        EXPECT_EQ(Futures::allTrue(futures).value(), c.expected);
    }
    const auto error = makeException(LumException("offline"));
    // A failed input makes the result fail with that exception; it does not count as false.
    EXPECT_EQ(Futures::allTrue(Futures::success(true), Futures::failure<bool>(error)).exception(), error);
}

TEST(FuturesTest, SequenceKeepsListOrderAndReportsTheFirstFailureByPosition) {
    {
        const Promise<int> x;
        const Promise<int> y;
        const auto s = Futures::sequence(std::vector<Future<int>>{x.future(), y.future()});
        // y arrives first, yet the result must be {1, 2}, in list order.
        y.resolve(2);
        x.resolve(1);
        EXPECT_EQ(s.value(), (std::vector<int>{1, 2}));
    }
    {  // y fails while x is pending: nothing until x succeeds
        const Promise<int> x;
        const Promise<int> y;
        const auto s = Futures::sequence(std::vector<Future<int>>{x.future(), y.future()});
        const auto yError = makeException(LumException("y"));
        y.reject(yError);
        // x stands earlier in the list and may still fail, in which case its exception would be
        // the one to report, so y's failure has to be held back.
        EXPECT_FALSE(s.isCompleted());
        x.resolve(1);
        EXPECT_EQ(s.exception(), yError);
    }
    {  // x fails after y: x's exception wins
        const Promise<int> x;
        const Promise<int> y;
        const auto s = Futures::sequence(std::vector<Future<int>>{x.future(), y.future()});
        y.reject("y");
        const auto xError = makeException(LumException("x"));
        x.reject(xError);
        // reduce would report y's failure here, because it came first in time.
        EXPECT_EQ(s.exception(), xError);
    }
}

TEST(FuturesTest, SequenceOfCompletedInputsCompletesInsideTheCallWithoutLogging) {
    LumTest::LogCapture log;
    const auto ok = Futures::sequence(std::vector<Future<int>>{Futures::success(1), Futures::success(2)});
    // An assertion that ends the test, so that value() is not read from a future that is still
    // pending.
    ASSERT_TRUE(ok.isCompleted());
    EXPECT_EQ(ok.value(), (std::vector<int>{1, 2}));
    const auto failed = Futures::sequence(std::vector<Future<int>>{Futures::success(1), Futures::failure<int>("second")});
    EXPECT_EQ(messageOf(failed.exception()), "second");
    EXPECT_TRUE(log.entries().empty());
}

TEST(FuturesTest, BatchNeverFailsAndWaitsForEveryInput) {
    const auto error = makeException(LumException("e"));
    const Promise<int> late;
    // One success, one failure and one pending input. The failure must neither end the wait early
    // nor make the batch fail; it becomes the entry at index 1, holding its exception.
    const auto b = Futures::batch(std::vector<Future<int>>{Futures::success(1), Futures::failure<int>(error), late.future()});
    EXPECT_FALSE(b.isCompleted());
    late.resolve(3);
    ASSERT_TRUE(b.isSuccess());
    const auto& outcomes = b.value();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].value(), 1);
    EXPECT_EQ(outcomes[1].exception(), error);
    EXPECT_EQ(outcomes[2].value(), 3);
}

TEST(FuturesTest, PipeWithPairsBothValuesAndTheFirstFailureWins) {
    const Promise<int> a;
    const Promise<std::string> b;
    const auto both = Futures::pipeWith(a.future(), b.future());
    // The second value arrives first, but the pair keeps the order of the arguments: (1, "x").
    b.resolve("x");
    a.resolve(1);
    EXPECT_EQ(both.value(), (datastructure::Pair<int, std::string>(1, "x")));

    const auto aError = makeException(LumException("a"));
    const auto bError = makeException(LumException("b"));
    // When both inputs have failed before the call, the second argument's exception is the one
    // reported. A change that looked at the first argument first would show up here.
    EXPECT_EQ(Futures::pipeWith(Futures::failure<int>(aError), Futures::failure<int>(bError)).exception(), bError);

    const Promise<int> pendingA;
    const Promise<int> failingB;
    const auto r = Futures::pipeWith(pendingA.future(), failingB.future());
    // A failure of b completes the result while a is still pending; the later failure of a must
    // leave it unchanged.
    failingB.reject(bError);
    EXPECT_EQ(r.exception(), bError);
    pendingA.reject(aError);
    EXPECT_EQ(r.exception(), bError);
}

TEST(FuturesTest, PredictCallsThePredictionFirstThenVerifies) {
    struct Case {
        bool fails;
        bool accepted;
        std::string expected;  // the value's text, or the failure message
    };
    // An accepted 7 passes through. A rejected 7 turns into a failure with a fixed message. A
    // failed input keeps its own message even though the verification would accept.
    const Case cases[] = {{false, true, "7"}, {false, false, "Prediction Verification Failed"}, {true, true, "offline"}};
    for (const Case& c : cases) {
        std::vector<std::string> order;
        // Both branches are converted to Future<int> so that the conditional expression has a
        // single type.
        const Future<int> f = c.fails ? Future<int>(Futures::failure<int>("offline")) : Future<int>(Futures::success(7));
        const auto r = Futures::predict(
            f, [&] { order.push_back("prediction"); },
            [&](const int&) {
                order.push_back("verification");
                return c.accepted;
            });
        // Checks just the first entry, so it makes no statement on whether the verification runs
        // for a failed input.
        EXPECT_EQ(order.front(), "prediction");
        EXPECT_EQ(r.isSuccess() ? std::to_string(r.value()) : messageOf(r.exception()), c.expected);
    }
}

TEST(FuturesTest, RecoverWithRecoversRetriesOrFailsWithTheRecoveryException) {
    int recoveries = 0;
    const auto ok = Futures::recoverWith(Futures::success(1), [&](std::exception_ptr) {
        ++recoveries;
        return Future<int>(Futures::success(2));
    });
    EXPECT_EQ(ok.value(), 1);
    EXPECT_EQ(recoveries, 0);

    const Promise<int> first;
    const Promise<int> retry;
    // The recovery returns a future that is itself pending. The failure of the first promise
    // starts it, but the result completes only when the retry does, with 5.
    const auto recovered = Futures::recoverWith(first.future(), [&](std::exception_ptr) { return retry.future(); });
    first.reject("offline");
    EXPECT_FALSE(recovered.isCompleted());
    retry.resolve(5);
    EXPECT_EQ(recovered.value(), 5);

    // When the recovery fails too, its exception replaces the original "offline".
    const auto recoveryError = makeException(LumException("still offline"));
    const auto failed = Futures::recoverWith(Futures::failure<int>("offline"), [&](std::exception_ptr) {
        return Future<int>(Futures::failure<int>(recoveryError));
    });
    EXPECT_EQ(failed.exception(), recoveryError);
}

TEST(FuturesTest, InputsCompletedOnOtherThreadsAreAllCollected) {
    constexpr int count = 8;
    // Sized once and not resized afterwards, because the threads below reach into it by reference.
    std::vector<Promise<int>> promises(count);
    std::vector<Future<int>> futures;
    for (const auto& p : promises) futures.push_back(p.future());
    const auto outcomes = Futures::batch(futures);
    const auto sum = Futures::reduce(futures, [](const std::vector<int>& v) {
        int total = 0;
        for (const int x : v) total += x;
        return total;
    });
    std::vector<std::thread> threads;
    // The index is captured by value since the loop goes on changing it; the vector can be
    // captured by reference because the threads are joined before it goes away.
    for (int i = 0; i < count; ++i) threads.emplace_back([&promises, i] { promises[i].resolve(i); });
    // Joining comes before any check: after it, all eight inputs are resolved, and the results can
    // be read without a race.
    for (auto& t : threads) t.join();
    ASSERT_TRUE(outcomes.isSuccess());
    for (int i = 0; i < count; ++i) EXPECT_EQ(outcomes.value()[i].value(), i);
    // 0 + 1 + ... + 7 = 8 * 7 / 2 = 28, so a lost or doubled input would change the sum.
    EXPECT_EQ(sum.value(), count * (count - 1) / 2);
}

TEST(FuturesTest, CombinatorResultsLogAnUnhandledRejectionLikeAnyPromise) {
    LumTest::LogCapture log;
    const Promise<bool> input;
    const auto all = Futures::allTrue(input.future());
    input.reject("No network connection");
    // One warning, although both the input and the result fail: allTrue listens to the input,
    // while nothing listens to the result. The earlier log checks stay empty because those
    // failures were known inside the call.
    EXPECT_EQ(log.warnings(),
              std::vector<std::string>{"Unhandled Promise Failure Type: System.Boolean Message: No network connection"});
}

}  // namespace
