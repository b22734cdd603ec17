/*
 * Exercises the callback types Procedure and Function and the helpers that dispatch or wrap them.
 * The CallbackTest cases fix what equality, combination and removal mean, and the DispatchTest
 * cases build on that with empty, one-shot, guarded and self-clearing calls. Equality goes by
 * identity, which removal from a combination and the reinstall check both rely on. The lambdas
 * write to locals captured by reference, so they must run while their test is still active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/ActionExtension.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/ProcedureExtension.h"
#include "framework/foundation/concurrent/ProcedureUtil.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;

// Two members of the same signature let bind be compared by member as well as by object.
struct Counter {
    int hits = 0;
    void hit() { ++hits; }
    void other() {}
};

TEST(CallbackTest, IdentityCopiesAreEqualSeparateWrapsAreNotBindsByObjectAndMember) {
    const Procedure<> a = [] {};
    const Procedure<> copy = a;
    // The body is the same as that of a, but it is wrapped separately, so the two must not compare
    // equal.
    const Procedure<> b = [] {};
    EXPECT_EQ(a, copy);
    EXPECT_FALSE(a == b);

    Counter c1, c2;
    EXPECT_EQ(Procedure<>::bind(&c1, &Counter::hit), Procedure<>::bind(&c1, &Counter::hit));
    EXPECT_FALSE(Procedure<>::bind(&c1, &Counter::hit) == Procedure<>::bind(&c2, &Counter::hit));
    EXPECT_FALSE(Procedure<>::bind(&c1, &Counter::hit) == Procedure<>::bind(&c1, &Counter::other));
    EXPECT_EQ(Procedure<>(), nullptr);
}

TEST(CallbackTest, CombinedPartsRunInOrderAndRemovalTakesTheLastOccurrence) {
    std::string trail;
    const Procedure<int> x = [&](int v) { trail += "x" + std::to_string(v); };
    const Procedure<int> y = [&](int v) { trail += "y" + std::to_string(v); };
    Procedure<int> all = x + y + x;
    all(1);
    EXPECT_EQ(trail, "x1y1x1");

    trail.clear();
    // Removing the last x from x, y, x leaves x, y. Removing the first would leave y, x and the
    // trail "y2x2".
    all -= x;  // the last x goes
    all(2);
    EXPECT_EQ(trail, "x2y2");
    EXPECT_EQ(all.size(), 2u);

    all -= Procedure<int>([](int) {});  // absent: unchanged
    EXPECT_EQ(all.size(), 2u);
    all -= x;
    all -= y;
    EXPECT_TRUE(all.empty());
    // An empty callback adds no part of its own, so it can serve as the start value when callbacks
    // are accumulated.
    EXPECT_EQ(Procedure<int>() + x, x);
}

TEST(CallbackTest, APartThatThrowsStopsTheRest) {
    std::vector<int> ran;
    const Procedure<> all = Procedure<>([&] { ran.push_back(1); }) +
                            Procedure<>([&] { throw InvalidOperationException("second"); }) +
                            Procedure<>([&] { ran.push_back(3); });
    EXPECT_THROW(all(), InvalidOperationException);
    // The effect of the first part stays, the third part is not reached, and the exception passes
    // to the caller.
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(CallbackTest, FunctionTakesTheResultLastAndACombinationReturnsTheLastResult) {
    const Function<int, int, int> add = [](int a, int b) { return a + b; };
    EXPECT_EQ(add(2, 3), 5);
    const Function<int> combined = Function<int>([] { return 1; }) + Function<int>([] { return 2; });
    EXPECT_EQ(combined(), 2);
    // An empty Function has no result to return, so calling it throws, while dispatching an empty
    // Procedure below is a quiet no-op.
    EXPECT_THROW(Function<int>()(), InvalidOperationException);
}

TEST(DispatchTest, EmptyCallbacksDoNothingAtEveryArity) {
    EXPECT_NO_THROW(ProcedureExtension::dispatch(Procedure<>()));
    EXPECT_NO_THROW(ProcedureExtension::dispatch(Procedure<int>(), 1));
    EXPECT_NO_THROW(ProcedureExtension::dispatch(Procedure<int, float>(), 1, 2.0f));
    EXPECT_NO_THROW(ProcedureExtension::dispatch(Procedure<int, int, int>(), 1, 2, 3));
    EXPECT_NO_THROW(ActionExtension::dispatch(std::function<void()>()));
    EXPECT_NO_THROW(ActionExtension::dispatch(std::function<void(bool, int, int)>(), true, 1, 2));
    int sum = 0;
    ProcedureExtension::dispatch(Procedure<int, int>([&](int a, int b) { sum = a + b; }), 2, 5);
    ActionExtension::dispatch(std::function<void(int)>([&](int a) { sum += a; }), 3);
    // The procedure sets 2 + 5 = 7 and the action then adds 3.
    EXPECT_EQ(sum, 10);
}

TEST(DispatchTest, OnceOnlyRunsOnceDoesNotRecurseAndStaysSpentAfterAThrow) {
    int calls = 0;
    // Declared before it is assigned so that the lambda can capture it by reference and call its
    // own wrapper. The wrapper has to count as spent before the body runs, or that inner call
    // would recurse without end.
    Procedure<> once;
    once = ProcedureExtension::onceOnly(Procedure<>([&] {
        ++calls;
        once();  // re-entry does nothing
    }));
    once();
    once();
    once();
    EXPECT_EQ(calls, 1);

    int throws = 0;
    const auto failing = ProcedureExtension::onceOnly(Procedure<int>([&](int) {
        ++throws;
        throw InvalidOperationException("x");
    }));
    EXPECT_THROW(failing(1), InvalidOperationException);
    // The run that threw used up the single call, so this one does nothing instead of trying
    // again.
    EXPECT_NO_THROW(failing(1));
    EXPECT_EQ(throws, 1);

    int actions = 0;
    const auto action = ActionExtension::onceOnly(std::function<void(int)>([&](int) { ++actions; }));
    action(1);
    action(2);
    EXPECT_EQ(actions, 1);
}

TEST(DispatchTest, TryCatchHandsTheVeryExceptionToTheHandler) {
    std::exception_ptr received;
    int handled = 0;
    const auto guarded = ProcedureExtension::tryCatch(
        Procedure<int>([](int v) {
            if (v < 0) throw InvalidArgumentException("negative");
        }),
        Procedure<std::exception_ptr>([&](std::exception_ptr e) {
            received = e;
            ++handled;
        }));
    EXPECT_NO_THROW(guarded(1));
    EXPECT_EQ(handled, 0);
    EXPECT_NO_THROW(guarded(-1));
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(exceptionMessage(received), "negative");

    // The guard does not cover its own handler: an exception thrown there reaches the caller in
    // place of the original one.
    const auto rethrowing = ProcedureExtension::tryCatch(
        Procedure<int>([](int) { throw InvalidArgumentException("a"); }),
        Procedure<std::exception_ptr>([](std::exception_ptr) { throw InvalidOperationException("h"); }));
    EXPECT_THROW(rethrowing(0), InvalidOperationException);
}

TEST(DispatchTest, DispatchAndClearLeavesACallbackThatReinstallsItself) {
    Procedure<> variable;
    int calls = 0;
    Procedure<> self;
    self = [&] {
        ++calls;
        variable = self;
    };
    variable = self;
    // The variable has to be emptied before the callback runs. Clearing it afterwards would wipe
    // out the callback that self has just put back.
    ProcedureUtil::dispatchAndClear(variable);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(variable, self);

    variable = [] { throw InvalidOperationException("x"); };
    EXPECT_THROW(ProcedureUtil::dispatchAndClear(variable), InvalidOperationException);
    // The variable is cleared even though the callback threw, so the dispatch that follows finds
    // it empty and does nothing.
    EXPECT_TRUE(variable.empty());
    EXPECT_NO_THROW(ProcedureUtil::dispatchAndClear(variable));
}

}  // namespace
