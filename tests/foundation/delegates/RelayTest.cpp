/*
 * Covers a relay that keeps persistent and one-time listeners in two separate arrays and calls
 * them on Dispatch. The persistent ones run first, then the one-time ones, each group from the
 * last added to the first. Much of the code fixes what happens when listeners change the relay or
 * throw while it is dispatching, since both arrays can shrink or grow under the running loop.
 * Bindings and links are further handles on the same relay: a binding switches one listener on and
 * off, a link offers the relay's registration methods. Most tests record the calls by name in a
 * shared trail and compare its order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/delegates/Relay.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::delegates;
using LumEngine::concurrent::Procedure;

const std::string kFewerListeners =
    "Fewer listeners than expected. See guidelines in Relay on using RemoveListener and RemoveAll within Relay "
    "listeners.";

// Exposes the listener arrays, which are open to derived relays.
struct ProbeRelay : RelayBase<Procedure<>> {
    using RelayBase::_cap;
    using RelayBase::_listeners;
    using RelayBase::_onceCap;
};

class RelayTest : public ::testing::Test {
protected:
    // A listener that appends its name to the trail.
    Procedure<> named(const std::string& name) {
        // Each call wraps a new lambda, and two wraps are different listeners even under one name.
        // A test that wants to remove or repeat a listener must keep the Procedure and pass that
        // same one.
        return [this, name] { trail.push_back(name); };
    }

    std::shared_ptr<Relay<>> relay = Relay<>::create();
    std::vector<std::string> trail;
};

TEST_F(RelayTest, ArraysStartSmallAndDoubleKeepingOrder) {
    const auto probe = std::make_shared<ProbeRelay>();
    EXPECT_EQ(probe->listenerCount(), 0U);
    EXPECT_EQ(probe->oneTimeListenersCount(), 0U);
    // The persistent array starts with one slot, the one-time array with none until the first
    // AddOnce.
    EXPECT_EQ(probe->_cap, 1U);
    EXPECT_EQ(probe->_onceCap, 0U);

    // Clearing one-time listeners must cope with an array that was never allocated, and must not
    // allocate it.
    probe->RemoveAll(false, true);  // never had a one-time listener
    EXPECT_EQ(probe->_onceCap, 0U);

    const Procedure<> a = named("a"), b = named("b"), c = named("c");
    EXPECT_TRUE(probe->AddListener(a));
    EXPECT_TRUE(probe->AddListener(b));
    // Capacity doubles when the array is full: 1 to 2 for b, then 2 to 4 for c, with the earlier
    // listeners keeping their places.
    EXPECT_EQ(probe->_cap, 2U);
    EXPECT_TRUE(probe->AddListener(c));
    EXPECT_EQ(probe->_cap, 4U);
    EXPECT_EQ(probe->_listeners[0], a);
    EXPECT_EQ(probe->_listeners[1], b);

    EXPECT_TRUE(probe->AddOnce(a));
    EXPECT_EQ(probe->_onceCap, 1U);
    EXPECT_TRUE(probe->AddOnce(b));
    EXPECT_EQ(probe->_onceCap, 2U);

    probe->RemoveAll();
    EXPECT_EQ(probe->listenerCount(), 0U);
    EXPECT_EQ(probe->oneTimeListenersCount(), 0U);
    EXPECT_EQ(probe->_cap, 4U);  // never shrinks
    EXPECT_EQ(probe->_onceCap, 2U);
}

TEST_F(RelayTest, DispatchCallsPersistentThenOneTimeListenersLastAddedFirst) {
    relay->Dispatch();  // nothing to call
    for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(relay->AddListener(named(name)));
    for (const char* name : {"d", "e"}) EXPECT_TRUE(relay->AddOnce(named(name)));
    relay->Dispatch();
    // Added as a, b, c and then d, e, so each group comes out reversed; d and e are missing from
    // the second dispatch.
    EXPECT_EQ(trail, (std::vector<std::string>{"c", "b", "a", "e", "d"}));
    EXPECT_EQ(relay->listenerCount(), 3U);
    EXPECT_EQ(relay->oneTimeListenersCount(), 0U);

    trail.clear();
    relay->Dispatch();
    EXPECT_EQ(trail, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(RelayTest, ArgumentsReachEveryListener) {
    const auto four = Relay<int, std::string, double, const std::vector<int>&>::create();
    std::vector<std::string> seen;
    (void)four->AddListener([&](int i, std::string s, double d, const std::vector<int>& v) {
        seen.push_back(std::to_string(i) + s + std::to_string(static_cast<int>(d)) + std::to_string(v.size()));
    });
    (void)four->AddOnce([&](int i, std::string, double, const std::vector<int>&) { seen.push_back(std::to_string(i)); });
    // The persistent listener writes "1", "x", "2" and the vector's size "3", giving "1x23"; the
    // one-time listener then writes just "1".
    four->Dispatch(1, "x", 2.0, {7, 8, 9});
    EXPECT_EQ(seen, (std::vector<std::string>{"1x23", "1"}));
}

struct Target {
    int hits = 0;
    void hit() { ++hits; }
};

TEST_F(RelayTest, DuplicatesAreRefusedByDefaultAndRemovalTakesTheFirstCopy) {
    const Procedure<> a = named("a");
    const Procedure<> x = named("x");
    EXPECT_TRUE(relay->AddListener(a));
    EXPECT_FALSE(relay->AddListener(a));
    EXPECT_FALSE(relay->AddListener(Procedure<>()));  // empty listeners are refused
    EXPECT_TRUE(relay->AddListener(x));
    // The second argument allows duplicates, so the array becomes a, x, a and one dispatch calls a
    // twice.
    EXPECT_TRUE(relay->AddListener(a, true));
    relay->Dispatch();
    EXPECT_EQ(trail, (std::vector<std::string>{"a", "x", "a"}));

    EXPECT_TRUE(relay->RemoveListener(a));  // the first copy: x, a remain
    trail.clear();
    relay->Dispatch();
    EXPECT_EQ(trail, (std::vector<std::string>{"a", "x"}));
    EXPECT_FALSE(relay->RemoveListener(named("a")));  // a separate wrap is another listener
    // RemoveOnce looks only at one-time listeners, so the copy of a that is still persistent is
    // not found.
    EXPECT_FALSE(relay->RemoveOnce(a));

    // Bound members compare by object and member.
    Target target;
    const auto bound = Relay<>::create();
    EXPECT_TRUE(bound->AddListener(Procedure<>::bind(&target, &Target::hit)));
    EXPECT_FALSE(bound->AddListener(Procedure<>::bind(&target, &Target::hit)));
    EXPECT_TRUE(bound->Contains(Procedure<>::bind(&target, &Target::hit)));

    // Contains looks at persistent listeners only.
    const Procedure<> once = named("once");
    EXPECT_TRUE(bound->AddOnce(once));
    EXPECT_FALSE(bound->AddOnce(once));
    EXPECT_FALSE(bound->Contains(once));
    EXPECT_TRUE(bound->RemoveOnce(once));
    EXPECT_EQ(bound->oneTimeListenersCount(), 0U);
    bound->Dispatch();
    EXPECT_EQ(target.hits, 1);
}

TEST_F(RelayTest, ListenersChangingTheRelayDuringDispatch) {
    // Removing itself: every other listener still runs exactly once.
    Procedure<> self;
    // Assigned after its declaration because the lambda refers to self by reference and must pass
    // the finished Procedure to RemoveListener.
    self = [&] {
        trail.push_back("self");
        (void)relay->RemoveListener(self);
    };
    (void)relay->AddListener(named("a"));
    (void)relay->AddListener(self);
    (void)relay->AddListener(named("c"));
    relay->Dispatch();
    // The loop runs from the end, so removing self shifts only c, which has already run; a keeps
    // its place and is neither skipped nor repeated.
    EXPECT_EQ(trail, (std::vector<std::string>{"c", "self", "a"}));
    EXPECT_EQ(relay->listenerCount(), 2U);

    // A persistent listener added meanwhile waits for the next dispatch; a
    // one-time one runs in this dispatch's one-time step and is then gone.
    const auto adding = Relay<>::create();
    trail.clear();
    (void)adding->AddListener([&] {
        trail.push_back("adder");
        (void)adding->AddListener(named("late"));
        (void)adding->AddOnce(named("once"));
    });
    // "late" is stored but not called in this round, whereas "once" joins in time for the one-time
    // step that follows the persistent loop.
    adding->Dispatch();
    EXPECT_EQ(trail, (std::vector<std::string>{"adder", "once"}));
    EXPECT_EQ(adding->oneTimeListenersCount(), 0U);

    // A one-time listener clearing the relay: the emptied slots are skipped.
    const auto clearing = Relay<>::create();
    trail.clear();
    (void)clearing->AddOnce(named("first"));
    (void)clearing->AddOnce(named("second"));
    (void)clearing->AddOnce([&] {
        trail.push_back("clearer");
        // The clearer was added last and so runs first; the two listeners behind it are gone when
        // the loop reaches their slots. In the one-time step this is no error, unlike in the
        // persistent loop.
        clearing->RemoveAll();
    });
    EXPECT_NO_THROW(clearing->Dispatch());
    EXPECT_EQ(trail, std::vector<std::string>{"clearer"});
}

TEST_F(RelayTest, RemovingListenersNotYetRunThrowsTheSharedIndexError) {
    (void)relay->AddListener(named("a"));
    (void)relay->AddListener([&] {
        trail.push_back("clearer");
        // Runs after c and before a. The loop still expects a listener that no longer exists, and
        // the dispatch throws instead of calling an empty slot.
        relay->RemoveAll();
    });
    (void)relay->AddListener(named("c"));
    (void)relay->AddOnce(named("once"));

    const IndexOutOfRangeException* first = nullptr;
    try {
        relay->Dispatch();
        FAIL() << "no error";
    } catch (const IndexOutOfRangeException& e) {
        EXPECT_EQ(e.message(), kFewerListeners);
        // Only the address is kept, for comparison with the error thrown by the second relay
        // further down.
        first = &e;
    }
    EXPECT_EQ(trail, (std::vector<std::string>{"c", "clearer"}));
    EXPECT_EQ(relay->oneTimeListenersCount(), 0U);  // cleared by the listener, not run

    // Every relay of the type throws the same object: failing allocates nothing.
    const auto other = Relay<>::create();
    (void)other->AddListener(named("x"));
    (void)other->AddListener([&] { other->RemoveAll(); });
    try {
        other->Dispatch();
        FAIL() << "no error";
    } catch (const IndexOutOfRangeException& e) {
        // Same address means same object, which also requires catching by reference here, as a
        // copy would have its own address.
        EXPECT_EQ(&e, first);
    }
}

TEST_F(RelayTest, ListenerExceptionStopsTheDispatchAndKeepsAFailingOneTimeListener) {
    (void)relay->AddListener(named("a"));
    (void)relay->AddOnce(named("once"));
    const Procedure<> failing = [] { throw InvalidOperationException("listener failed"); };
    (void)relay->AddOnce(failing);
    // a runs in the persistent step, then failing comes before once as the later addition. It
    // throws before it is removed and before once is reached, so both stay registered.
    EXPECT_THROW(relay->Dispatch(), InvalidOperationException);
    EXPECT_EQ(trail, std::vector<std::string>{"a"});
    EXPECT_EQ(relay->oneTimeListenersCount(), 2U);

    EXPECT_TRUE(relay->RemoveOnce(failing));
    trail.clear();
    // With the failing listener taken out, the one-time listener left over from the broken
    // dispatch finally runs.
    relay->Dispatch();
    EXPECT_EQ(trail, (std::vector<std::string>{"a", "once"}));
}

TEST_F(RelayTest, BindingSwitchesItsListenerOnAndOff) {
    const Procedure<> a = named("a");
    const Procedure<> b = named("b");
    (void)relay->AddListener(a);
    // Binding a listener that is already there is refused with null, and nothing is added.
    EXPECT_EQ(relay->BindListener(a), nullptr);
    EXPECT_EQ(relay->listenerCount(), 1U);

    const std::shared_ptr<IRelayBinding> binding = relay->BindListener(b);
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(binding->enabled());
    EXPECT_FALSE(binding->allowDuplicates());
    EXPECT_EQ(binding->listenerCount(), 2U);

    EXPECT_TRUE(binding->Enable(false));
    // Enable reports whether it changed anything, so asking for the current state returns false.
    EXPECT_FALSE(binding->Enable(false));
    EXPECT_FALSE(relay->Contains(b));
    EXPECT_EQ(binding->listenerCount(), 1U);

    (void)relay->AddListener(named("c"));
    EXPECT_TRUE(binding->Enable(true));  // back at the end
    EXPECT_FALSE(binding->Enable(true));
    relay->Dispatch();
    // The array is now a, c, b: disabling gave up b's old place, and enabling appended it after c.
    EXPECT_EQ(trail, (std::vector<std::string>{"b", "c", "a"}));

    // Someone else removed the listener: disabling reports no change.
    (void)relay->RemoveListener(b);
    EXPECT_FALSE(binding->Enable(false));
    // A disable that finds no listener to remove leaves the binding marked as enabled.
    EXPECT_TRUE(binding->enabled());
    // And re-added it: enabling without duplicates is refused.
    (void)binding->Enable(false);
    (void)relay->AddListener(b);
    EXPECT_TRUE(binding->Enable(false));
    (void)relay->AddListener(b);
    EXPECT_FALSE(binding->Enable(true));
    EXPECT_FALSE(binding->enabled());
    binding->allowDuplicates(true);
    EXPECT_TRUE(binding->Enable(true));
    // The array holds a, c, b, b: the copy added directly and the one the binding may now add
    // beside it.
    EXPECT_EQ(relay->listenerCount(), 4U);
}

TEST_F(RelayTest, LinkIsOneSharedFaceOfTheRelay) {
    const std::shared_ptr<IRelayLink<>> link = relay->link();
    // Repeated calls return the same link object instead of a new one each time.
    EXPECT_EQ(relay->link(), link);

    EXPECT_TRUE(link->AddListener(named("via link")));
    EXPECT_TRUE(link->AddOnce(named("once via link")));
    EXPECT_EQ(relay->listenerCount(), 1U);
    EXPECT_EQ(link->oneTimeListenersCount(), 1U);
    relay->Dispatch();
    EXPECT_EQ(trail, (std::vector<std::string>{"via link", "once via link"}));

    const Procedure<> bound = named("bound");
    const std::shared_ptr<IRelayBinding> binding = link->BindListener(bound);
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(relay->Contains(bound));

    // Holding only the link (or a binding) keeps the relay usable.
    const std::weak_ptr<Relay<>> watched = relay;
    relay.reset();
    // The fixture's pointer is gone, so the link and the binding are what keeps the relay alive.
    EXPECT_FALSE(watched.expired());
    EXPECT_TRUE(binding->Enable(false));
    // Disabling the binding removed "bound", and the one-time listener went with the dispatch,
    // which leaves "via link".
    EXPECT_EQ(link->listenerCount(), 1U);
    link->RemoveAll();
    EXPECT_EQ(link->listenerCount(), 0U);
}

}  // namespace
