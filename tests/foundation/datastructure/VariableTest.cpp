/*
 * Drives observable variables of several value types through their life: setting, notifying,
 * arithmetic, disposal and destruction. setValue stores first and then notifies the handlers,
 * while setValueNoTrigger only stores. Handlers come in two kinds: those from handle last until
 * unhandle or clear, and those from explicitHandle also depend on the returned registration being
 * kept. Arithmetic between two variables changes the left one and notifies, whereas arithmetic
 * with a plain number just returns a result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/Variable.h"
#include "framework/foundation/datastructure/VariableDouble.h"
#include "framework/foundation/datastructure/VariableFloat.h"
#include "framework/foundation/datastructure/VariableInt.h"
#include "framework/foundation/datastructure/VariableLong.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::datastructure;
using concurrent::RegistrationPtr;

TEST(VariableTest, SetValueNotifiesEvenWhenNothingChangedAndNoTriggerDoesNot) {
    VariableInt v(5);
    std::vector<std::int32_t> seen;
    v.handle([&](std::int32_t x) { seen.push_back(x); });
    // Sets the value it already has, and the handler must still run; the 7 stored next must not
    // appear in the list.
    v.setValue(5);
    v.setValueNoTrigger(7);
    EXPECT_EQ(v.getValue(), 7);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{5}));
}

TEST(VariableTest, UnhandleClearAndReleasedExplicitHandles) {
    Variable<std::string> v("a");
    std::vector<std::string> seen;
    v.handle([&](std::string x) { seen.push_back("kept:" + x); });
    const RegistrationPtr held = v.explicitHandle([&](std::string x) { seen.push_back("held:" + x); });
    {
        // The registration dies with this block, which ends its handler before the first
        // notification.
        const RegistrationPtr dropped = v.explicitHandle([&](std::string x) { seen.push_back("dropped:" + x); });
    }
    v.setValue("1");
    EXPECT_EQ(seen, (std::vector<std::string>{"kept:1", "held:1"}));

    seen.clear();
    // Ends the handlers added through handle but leaves the explicit one, whose registration is
    // still held.
    v.unhandle();
    v.setValue("2");
    EXPECT_EQ(seen, (std::vector<std::string>{"held:2"}));

    seen.clear();
    // Ends the explicit handler as well, even though its registration is still alive.
    v.clear();
    v.setValue("3");
    EXPECT_TRUE(seen.empty());

    v.handle([&](std::string x) { seen.push_back("new:" + x); });  // still usable after clear
    v.setValue("4");
    EXPECT_EQ(seen, (std::vector<std::string>{"new:4"}));
}

TEST(VariableTest, SetValueFromAHandlerStoresAtOnceAndNotifiesAfterwards) {
    LumTest::LogCapture log;
    VariableInt v(0);
    std::vector<std::string> seen;
    v.handle([&](std::int32_t x) {
        // Records the notified value before the slash and the stored value after it, so the two
        // can be seen to differ.
        seen.push_back("a" + std::to_string(x) + "/" + std::to_string(v.getValue()));
        // The condition ends the recursion: the notification for 2 does not set the value again.
        if (x == 1) v.setValue(2);
    });
    v.handle([&](std::int32_t x) { seen.push_back("b" + std::to_string(x) + "/" + std::to_string(v.getValue())); });
    // The first handler gets 1 and sets 2, which is stored at once while its notification waits.
    // The second handler therefore gets 1 but reads 2, and only then does the round for 2 reach
    // both.
    v.setValue(1);
    // the second handler sees the value of its notification, and the new stored value
    EXPECT_EQ(seen, (std::vector<std::string>{"a1/1", "b1/2", "a2/2", "b2/2"}));
}

TEST(VariableTest, HandlerExceptionReachesTheCallerAndTheValueStays) {
    VariableInt v(0);
    int later = 0;
    v.handle([](std::int32_t) { throw InvalidOperationException("handler"); });
    v.handle([&](std::int32_t) { ++later; });
    EXPECT_THROW(v.setValue(3), InvalidOperationException);
    EXPECT_EQ(v.getValue(), 3);
    // The throwing handler does not keep the next one from running; the exception reaches the
    // caller once both have been called.
    EXPECT_EQ(later, 1);
}

TEST(VariableTest, DisposeEndsEverythingAndRejectsLaterObservableUse) {
    VariableInt v(1);
    int calls = 0;
    v.handle([&](std::int32_t) { ++calls; });
    const RegistrationPtr held = v.explicitHandle([&](std::int32_t) { ++calls; });
    v.dispose();
    // A repeated dispose must do nothing and not throw, unlike the calls on the observable side
    // below.
    v.dispose();
    // The plain value stays readable and writable after disposal, because no notification is
    // involved.
    v.setValueNoTrigger(9);
    EXPECT_EQ(v.getValue(), 9);
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(v.setValue(2), InvalidOperationException);
    EXPECT_THROW(v.handle([](std::int32_t) {}), InvalidOperationException);
    EXPECT_THROW((void)v.explicitHandle([](std::int32_t) {}), InvalidOperationException);
    EXPECT_THROW(v.unhandle(), InvalidOperationException);
    EXPECT_THROW(v.clear(), InvalidOperationException);
}

TEST(VariableTest, AddingVariablesChangesTheLeftOneOnly) {
    VariableInt a(2);
    VariableInt b(3);
    std::vector<std::int32_t> aSeen;
    int bCalls = 0;
    a.handle([&](std::int32_t x) { aSeen.push_back(x); });
    b.handle([&](std::int32_t) { ++bCalls; });
    // The operator works in place, like +=: it returns a reference to a, now 2 + 3 = 5, and not a
    // new variable.
    VariableInt& sum = a + b;
    EXPECT_EQ(&sum, &a);
    EXPECT_EQ(a.getValue(), 5);
    EXPECT_EQ(b.getValue(), 3);
    VariableInt zero(0);
    a - zero;  // notifies although nothing changes
    EXPECT_EQ(aSeen, (std::vector<std::int32_t>{5, 5}));
    EXPECT_EQ(bCalls, 0);
}

TEST(VariableTest, PlainNumberArithmeticLeavesTheVariableAlone) {
    VariableInt i(2);
    int calls = 0;
    i.handle([&](std::int32_t) { ++calls; });
    EXPECT_EQ(i + 4, 6);
    EXPECT_EQ(i - 5, -3);
    EXPECT_EQ(i.getValue(), 2);
    EXPECT_EQ(calls, 0);

    VariableFloat f(1.5f);
    EXPECT_EQ(f + 1.25f, 2.75f);
    EXPECT_EQ(f - 0.5f, 1.0f);
    VariableDouble d(0.25);
    EXPECT_EQ(d + 1.0, 1.25);
    EXPECT_EQ(d - 1, -0.75);

    VariableLong l(10);
    const auto lSum = l + std::int64_t{5};
    const auto lDiff = l - 0.5;
    // The result type follows the operand: an int64 stays an int64, and a double gives a double,
    // so 10 - 0.5 is not cut to a whole number.
    static_assert(std::is_same_v<decltype(lSum), const std::int64_t>);
    static_assert(std::is_same_v<decltype(lDiff), const double>);
    EXPECT_EQ(lSum, 15);
    EXPECT_EQ(lDiff, 9.5);
}

TEST(VariableTest, IntegerArithmeticWrapsAndLongConvertsToDouble) {
    VariableInt a(std::numeric_limits<std::int32_t>::max());
    VariableInt one(1);
    // The largest value plus 1 wraps to the smallest.
    a + one;
    EXPECT_EQ(a.getValue(), std::numeric_limits<std::int32_t>::min());

    VariableLong big((std::int64_t{1} << 53) + 1);
    // A double has 53 bits of precision, so 2^53 + 1 has no exact form and rounds to the even
    // neighbour 2^53.
    const double converted = big;
    EXPECT_EQ(converted, 9007199254740992.0);
    const std::int32_t asInt = one;
    EXPECT_EQ(asInt, 1);
}

TEST(VariableTest, DestroyedVariableEndsItsHandleRegistrations) {
    int calls = 0;
    // Declared outside the block so that the registration outlives the variable it came from.
    RegistrationPtr held;
    {
        VariableInt v(0);
        v.handle([&](std::int32_t) { ++calls; });
        held = v.explicitHandle([&](std::int32_t) { ++calls; });
        v.setValue(1);
    }
    EXPECT_EQ(calls, 2);
    held->unregister();  // its event outlives the variable while held
}

}  // namespace
