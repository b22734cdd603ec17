/*
 * Exercises SmartEvent with two and three arguments, where the values of a fire travel in a record
 * taken from a pool. The pool belongs to the argument types and not to one event, so tests compare
 * its counts with an earlier reading. A fire made from a listener of the same event is queued
 * until the current delivery ends, while another event delivers at once. Records have to come back
 * and let go of their arguments however a delivery ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/EventFireExecption.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "tests/support/EventWatcher.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;
using LumTest::EventWatcher;
using LumTest::LogCapture;

using Pair = std::tuple<int, std::string>;
using IntTextEvent = SmartEvent<int, std::string>;
using Triple = std::tuple<int, std::string, std::string>;

TEST(MultiArgSmartEventTest, FireWithoutRegistrationsReturnsItsRecordToAPoolOfFive) {
    SmartEvent<int, std::string> event;
    event.fire(1, "a");
    auto& pool = IntTextEvent::pool();
    const auto made = pool.generatedNum();
    // A lower bound, because other tests that use the same argument types share this pool and may
    // have made it grow.
    EXPECT_GE(made, 5);
    // As many records in the pool as were ever made means that none is still out after the fire.
    EXPECT_EQ(pool.count(), made);
    event.fire(2, "b");
    EXPECT_EQ(pool.count(), made);
    EXPECT_EQ(pool.generatedNum(), made);
}

TEST(MultiArgSmartEventTest, ListenersReceiveTheValuesOfTheirFire) {
    SmartEvent<int, std::string> two;
    SmartEvent<int, std::string, std::string> three;
    EventWatcher<int, std::string> w2(two);
    EventWatcher<int, std::string, std::string> w3(three);
    two.fire(1, "a");
    two.fire(2, "b");
    three.fire(3, "new", "old");
    EXPECT_EQ(w2.calls(), (std::vector<Pair>{{1, "a"}, {2, "b"}}));
    EXPECT_EQ(w3.calls(), (std::vector<Triple>{{3, "new", "old"}}));
}

TEST(MultiArgSmartEventTest, NestedFiresOfTheSameEventDeliverTheirOwnValuesAfterTheCurrentOne) {
    LogCapture log;
    SmartEvent<int, std::string> event;
    const auto refire = event.register_([&](int i, std::string) {
        // Only the first delivery fires again; the queued values 2 and 3 pass through this
        // listener without adding more.
        if (i == 1) {
            event.fire(2, "b");
            event.fire(3, "c");
        }
    });
    // Registered after the firing listener, so it tells the orders apart: with immediate nested
    // delivery it would see 2 and 3 before 1.
    EventWatcher<int, std::string> later(event);
    const auto before = IntTextEvent::pool().generatedNum();
    event.fire(1, "a");
    EXPECT_EQ(later.calls(), (std::vector<Pair>{{1, "a"}, {2, "b"}, {3, "c"}}));
    EXPECT_EQ(log.warnings(), (std::vector<std::string>{"Recursive SmartEvent Fire - Queuing Fire",
                                                        "Recursive SmartEvent Fire - Queuing Fire"}));
    EXPECT_EQ(IntTextEvent::pool().generatedNum(), before);  // three records in flight, all reused
}

TEST(MultiArgSmartEventTest, FireOfAnotherEventOfTheSameTypesDeliversAtOnceWithItsOwnRecord) {
    SmartEvent<int, std::string, std::string> outer;
    SmartEvent<int, std::string, std::string> inner;
    EventWatcher<int, std::string, std::string> innerWatch(inner);
    // Multiplies the number and swaps the texts, so (1, "x", "y") becomes (10, "y", "x"). If both
    // events used one record, the outer watcher, which is called after this relay, would see the
    // changed values.
    const auto relay = outer.register_([&](int i, std::string b, std::string c) { inner.fire(i * 10, c, b); });
    EventWatcher<int, std::string, std::string> outerWatch(outer);
    LogCapture log;
    outer.fire(1, "x", "y");
    EXPECT_EQ(innerWatch.calls(), (std::vector<Triple>{{10, "y", "x"}}));
    EXPECT_EQ(outerWatch.calls(), (std::vector<Triple>{{1, "x", "y"}}));
    EXPECT_TRUE(log.entries().empty());
}

TEST(MultiArgSmartEventTest, RegisterOnceAndRegistrationDuringADelivery) {
    LogCapture log;
    SmartEvent<int, std::string> event;
    std::vector<Pair> once;
    std::vector<Pair> added;
    RegistrationPtr addedReg;
    // The registration made inside the callback is queued, so the new listener misses the fire of
    // 1 and first hears the 2. The outer callback is gone by then, which leaves one warning and
    // one added listener.
    const auto r = event.registerOnce([&](int i, std::string s) {
        once.emplace_back(i, s);
        addedReg = event.register_([&](int j, std::string t) { added.emplace_back(j, t); });
    });
    event.fire(1, "a");
    event.fire(2, "b");
    EXPECT_EQ(once, (std::vector<Pair>{{1, "a"}}));
    EXPECT_EQ(added, (std::vector<Pair>{{2, "b"}}));
    EXPECT_EQ(log.warnings(), (std::vector<std::string>{"Registration during event firing - Queuing Registration"}));
}

TEST(MultiArgSmartEventTest, ValueArgumentsAreCopiedPerCallback) {
    SmartEvent<int, std::string> event;
    std::vector<Pair> seen;
    // Takes its parameters by value and changes them: 1 becomes 101 and "a" becomes "a!". The
    // watcher registered after it must still receive the original values.
    const auto changer = event.register_([&](int i, std::string s) {
        i += 100;
        s += "!";
        seen.emplace_back(i, s);
    });
    EventWatcher<int, std::string> after(event);
    event.fire(1, "a");
    EXPECT_EQ(seen, (std::vector<Pair>{{101, "a!"}}));
    EXPECT_EQ(after.calls(), (std::vector<Pair>{{1, "a"}}));
}

TEST(MultiArgSmartEventTest, NoRecordKeepsAnArgumentOfAPastFireAlive) {
    using Ref = std::shared_ptr<int>;
    struct Case {
        const char* name;
        bool throwing;   // the delivery ends in an exception: its record is dropped
        bool clearing;   // a deferred delivery is dropped by clear
    };
    for (const Case c : {Case{"delivered", false, false}, Case{"thrown", true, false}, Case{"cleared", false, true}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        SmartEvent<Ref, Ref> event;
        auto outer = std::make_shared<int>(1);
        auto deferred = std::make_shared<int>(2);
        const std::weak_ptr<int> outerWatch = outer;
        const std::weak_ptr<int> deferredWatch = deferred;
        const auto r = event.register_([&](Ref a, Ref) {
            // True only while the outer fire is being delivered, so the deferred fire is made once
            // and does not repeat itself.
            if (a == outer && deferred) {
                event.fire(deferred, deferred);
                // Drops the fire queued on the line above. Its record is never delivered, yet it
                // must release the arguments all the same.
                if (c.clearing) event.clear();
            }
            if (c.throwing) throw InvalidOperationException("listener");
        });
        if (c.throwing) {
            EXPECT_THROW(event.fire(outer, outer), InvalidOperationException);
        } else {
            event.fire(outer, outer);
        }
        // The listener captures by reference and the watches are weak, so after these resets
        // nothing in the test owns the objects. If one has not expired, a record of the event or
        // its pool still holds it.
        outer.reset();
        deferred.reset();
        EXPECT_TRUE(outerWatch.expired());
        EXPECT_TRUE(deferredWatch.expired());
    }
}

TEST(MultiArgSmartEventTest, ListenerExceptionsPassOutAsForOneArgument) {
    LogCapture log;
    SmartEvent<int, int, int> event;
    const auto a = event.register_([](int, int, int) { throw InvalidOperationException("e1"); });
    EventWatcher<int, int, int> middle(event);
    const auto b = event.register_([](int, int, int) { throw InvalidArgumentException("e2"); });
    try {
        event.fire(1, 2, 3);
        ADD_FAILURE() << "expected EventFireExecption";
    } catch (const EventFireExecption& e) {
        // Two of the three listeners throw, so their exceptions arrive together in one
        // EventFireExecption, in order of registration. The single failing listener in the
        // previous test lets its own exception through instead.
        ASSERT_EQ(e.exceptions().size(), 2u);
        EXPECT_EQ(exceptionMessage(e.exceptions()[1]), "e2");
    }
    // The listener between the two throwing ones was still called, so an exception does not cut
    // the delivery short.
    EXPECT_EQ(middle.count(), 1u);
    // the event stays usable and its pool keeps serving
    EventWatcher<int, int, int> late(event);
    EXPECT_THROW(event.fire(4, 5, 6), EventFireExecption);
    // This watcher comes after both throwing listeners and still gets the values of the second
    // fire.
    EXPECT_EQ(late.last(), std::make_tuple(4, 5, 6));
}

TEST(MultiArgSmartEventTest, EmptyCallbacksAndClearAreHarmless) {
    LogCapture log;
    SmartEvent<int, std::string> two;
    SmartEvent<int, int, int> three;
    const auto a = two.register_(nullptr);
    const auto b = two.registerOnce(nullptr);
    const auto c = three.register_(nullptr);
    EXPECT_NO_THROW(two.fire(1, "a"));
    EXPECT_NO_THROW(three.fire(1, 2, 3));
    EventWatcher<int, std::string> watcher(two);
    // Removes the registrations along with the empty callbacks, so the next fire reaches no one
    // and the watcher's count stays at 0.
    two.clear();
    EXPECT_FALSE(watcher.isRegistered());
    two.fire(2, "b");
    EXPECT_EQ(watcher.count(), 0u);
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
