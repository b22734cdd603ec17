/*
 * Checks a window that shows one range of positions of a mutable source sequence: which events it
 * reports when the source or the range changes, and what it shows afterwards. The event tests
 * create the window first, then attach their listeners, and only then make the change, so the
 * setup leaves nothing in the trail. Expected content mostly comes from slice(), which cuts the
 * range out of the source's final items without asking the window. Other tests cover refused
 * arguments, listeners that throw or change the source in the middle of a commit, and which object
 * keeps the other alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/EventFireExecption.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/RangeImpl.h"
#include "tests/observable/SourceChanges.h"
#include "tests/observable/WindowLog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using Names = MutableSeq<std::string>;
using Window = RangeImpl<std::string>;

// Under the range {2, 5} these items show c, d and e, with two items before the window and two
// after it.
const Strings letters{"a", "b", "c", "d", "e", "f", "g"};

// Gives what a window with range r must show. The range is half open and both ends are cut to the
// number of items: {2, 10} over four items gives the last two, and {5, 7} over three gives
// nothing.
template <class V>
std::vector<V> slice(const std::vector<V>& items, IndexRange r) {
    const auto from = std::min<std::size_t>(static_cast<std::size_t>(r.a()), items.size());
    const auto to = std::min<std::size_t>(static_cast<std::size_t>(r.b()), items.size());
    // Taking the larger end turns a range whose b lies below its a into an empty slice instead of
    // a reversed iterator pair.
    return std::vector<V>(items.begin() + static_cast<std::ptrdiff_t>(from),
                          items.begin() + static_cast<std::ptrdiff_t>(std::max(from, to)));
}

// Indexes in a trail count in the window as it stands at that moment. Inserting x at the source's
// front pushes b into the window: adding b first makes b c d e, so e leaves from index 3. A strict
// window removes first, so e is still at index 2 and the window never grows past three items.
TEST(RangeImplTest, ReportsTheNetChangesOfEachSourceChange) {
    const struct {
        const char* name;
        IndexRange range;
        Strings before;
        bool strict;
        std::function<void(Names&)> change;
        // For a single change "max" comes after the item events, for a batch before the opening
        // bracket. It is reported even when no item in the window changes, as for an update behind
        // it.
        Strings trail;
    } cases[] = {
        {"insertion before the window", {2, 5}, letters, false, [](Names& s) { s.insert(0, "x"); },
         {"+0:b", "-3:e", "max"}},
        {"insertion before the window, strict", {2, 5}, letters, true, [](Names& s) { s.insert(0, "x"); },
         {"-2:e", "+0:b", "max"}},
        {"removal before the window", {2, 5}, letters, false, [](Names& s) { s.removeAt(0); },
         {"-0:c", "+2:f", "max"}},
        {"removal before the window, strict", {2, 5}, letters, true, [](Names& s) { s.removeAt(0); },
         {"-0:c", "+2:f", "max"}},
        {"insertion inside the window", {2, 5}, letters, false, [](Names& s) { s.insert(3, "x"); },
         {"+1:x", "-3:e", "max"}},
        {"insertion inside the window, strict", {2, 5}, letters, true, [](Names& s) { s.insert(3, "x"); },
         {"-2:e", "+1:x", "max"}},
        {"removal inside the window", {2, 5}, letters, false, [](Names& s) { s.removeAt(2); },
         {"-0:c", "+2:f", "max"}},
        {"update inside the window", {2, 5}, letters, false, [](Names& s) { s.update(3, "q"); }, {"=1:q<d", "max"}},
        {"update after the window", {2, 5}, letters, false, [](Names& s) { s.update(6, "q"); }, {"max"}},
        {"append after the window", {2, 5}, letters, false, [](Names& s) { s.add("x"); }, {"max"}},
        {"a removal and an insertion in its place give one update", {2, 5}, letters, false,
         [](Names& s) {
             // Source index 3 is window index 1. Both steps meet at that position, so the batch
             // reports their net effect, d replaced by z.
             s.bulk([&] {
                 s.removeAt(3);
                 s.insert(3, "z");
             });
         },
         {"max", "[", "=1:z<d", "]"}},
        {"an insertion removed again gives an empty batch", {2, 5}, letters, false,
         [](Names& s) {
             s.bulk([&] {
                 s.insert(3, "z");
                 s.removeAt(3);
             });
         },
         {"max", "[", "]"}},
        {"append into a window reaching past the end", {0, 10}, {"a", "b", "c"}, false,
         [](Names& s) { s.add("x"); }, {"+3:x", "max"}},
        {"a batch filling an empty window from the front", {5, 7}, {"a", "b", "c"}, false,
         [](Names& s) {
             // The source grows to z y x a b c, so position 5 now holds c. The window gains an
             // item that was there before the batch and none of the inserted ones.
             s.bulk([&] {
                 s.insert(0, "x");
                 s.insert(0, "y");
                 s.insert(0, "z");
             });
         },
         {"max", "[", "+0:c", "]"}},
        {"an empty source batch", {2, 5}, letters, false, [](Names& s) { s.bulk([] {}); }, {"max", "[", "]"}},
    };
    for (const auto& c : cases) {
        const auto source = Names::create(c.before);
        const auto window = Window::create(source, c.range, c.strict);
        LumTest::SeqShadow<std::string> shadow(window);
        LumTest::WindowLog<std::string> log(*window, *window);
        c.change(*source);
        EXPECT_EQ(log.trail, c.trail) << c.name;
        EXPECT_EQ(shadow.content(), slice(source->items(), c.range)) << c.name;
    }
}

TEST(RangeImplTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    const IndexRange ranges[] = {{0, 0}, {0, 2}, {1, 4}, {2, 10}, {5, 7}};
    for (const auto& c : LumTest::everyKindOfSourceChange()) {
        for (const IndexRange& r : ranges) {
            for (const bool strict : {false, true}) {
                for (const bool inBulk : {false, true}) {
                    const std::string label = std::string(c.name) + " " + r.toString() + (strict ? " strict" : "") +
                                              (inBulk ? " in bulk" : " singly");
                    const auto source = MutableSeq<int>::create(c.before);
                    const auto window = RangeImpl<int>::create(source, r, strict);
                    LumTest::SeqShadow<int> sourceShadow(source);
                    LumTest::SeqShadow<int> shadow(window);
                    int maxChanges = 0;
                    const auto maxReg = window->onMaxChanged().register_([&] { ++maxChanges; });
                    // Reading count() inside the listener catches an excess that would be gone
                    // once the change is complete. With {1, 4} a strict window may hold at most
                    // three items here, while a window that is not strict may briefly hold four.
                    const auto sizeReg = window->onAdded().register_([&, r, strict](std::int32_t, int) {
                        // All removals first: never more than the range holds.
                        if (strict) {
                            EXPECT_LE(window->count(), r.b() - r.a()) << label;
                        }
                    });
                    if (inBulk) {
                        source->bulk([&] { c.change(*source); });
                    } else {
                        c.change(*source);
                    }
                    EXPECT_EQ(shadow.content(), slice(source->items(), r)) << label;
                    EXPECT_EQ(shadow.mirror(), shadow.content()) << label;
                    EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
                    // A batch raises this event once however many steps it has; single changes
                    // raise it once for each source notification, including those that leave the
                    // window's items alone.
                    EXPECT_EQ(maxChanges, inBulk ? 1 : sourceShadow.notifications()) << label;
                }
            }
        }
    }
}

// Positions are the window's own: d is at 1 although the source has it at 3, and a, which only the
// source holds, gives -1. max() is the source's count of 7, not the window's three items.
TEST(RangeImplTest, BuildsWithoutEventsAndWalksItsContent) {
    const auto source = Names::create(letters);
    int sourceEvents = 0;
    const auto reg = source->onChanged().register_([&](const auto&) { ++sourceEvents; });
    const auto window = Window::create(source, {2, 5});
    EXPECT_EQ(sourceEvents, 0);
    EXPECT_EQ(window->range(), IndexRange(2, 5));
    EXPECT_EQ(window->max(), 7);
    Strings walked;
    for (const auto& v : Observable::asEnumerable(*window)) walked.push_back(v);
    EXPECT_EQ(walked, (Strings{"c", "d", "e"}));
    EXPECT_EQ(window->indexOf("d"), 1);
    EXPECT_EQ(window->indexOf("a"), -1);
    EXPECT_THROW((void)window->get(3), ArgumentOutOfRangeException);

    // The cursor has taken one step when the source loses an item, so its next step must fail
    // instead of going on over shifted content.
    const auto cursor = window->itor();
    ASSERT_TRUE(cursor->moveNext());
    source->removeAt(0);
    EXPECT_THROW((void)cursor->moveNext(), InvalidOperationException);
}

// The old content is taken out from the front, which is why each removal has index 0, and the new
// content is then added from 0 upwards. Ranges are not compared: setting {2, 5} again still
// removes and adds c, d and e. No "max" appears, as the source itself has not changed.
TEST(RangeImplTest, MovingTheRangeRebuildsItInOneBatchThenReportsIt) {
    const struct {
        const char* name;
        IndexRange to;
        Strings trail;
    } cases[] = {
        {"the same range again", {2, 5}, {"[", "-0:c", "-0:d", "-0:e", "+0:c", "+1:d", "+2:e", "]", "range"}},
        {"a range past the end", {6, 9}, {"[", "-0:c", "-0:d", "-0:e", "+0:g", "]", "range"}},
        {"an empty range", {4, 4}, {"[", "-0:c", "-0:d", "-0:e", "]", "range"}},
    };
    for (const auto& c : cases) {
        const auto window = Window::create(Names::create(letters), {2, 5});
        LumTest::SeqShadow<std::string> shadow(window);
        LumTest::WindowLog<std::string> log(*window, *window);
        window->setRange(c.to);
        EXPECT_EQ(log.trail, c.trail) << c.name;
        EXPECT_EQ(window->range(), c.to) << c.name;
    }
}

TEST(RangeImplTest, RejectsBadRangesAndAnAbsentSource) {
    const auto window = Window::create(Names::create(letters), {2, 5});
    LumTest::WindowLog<std::string> log(*window, *window);
    // A negative start and an end below the start are refused. An empty range such as {4, 4} and a
    // range reaching past the source's end are both valid.
    for (const IndexRange r : {IndexRange(-1, 2), IndexRange(3, 2)}) {
        EXPECT_THROW(window->setRange(r), ArgumentOutOfRangeException) << r.toString();
        EXPECT_THROW((void)Window::create(Names::create(letters), r), ArgumentOutOfRangeException) << r.toString();
    }
    // A refused move must fail before it has any effect, so the old range stands and no event was
    // logged.
    EXPECT_EQ(window->range(), IndexRange(2, 5));
    EXPECT_TRUE(log.trail.empty());
    EXPECT_THROW((void)Window::create(nullptr, {0, 1}), ArgumentNullException);
}

// One failing-listener case: the flags choose which listeners throw, and check receives the
// exception that came out of the source's insert().
struct ThrowingListeners {
    const char* name;
    bool onAdded;
    bool onRemoved;
    std::function<void(const std::exception_ptr&)> check;
};

// The insert causes two events, b added and e removed, and a throwing listener does not cut them
// short: trail and content are complete by the time the exception reaches the caller of insert().
// A single failure arrives as itself; two are gathered into one EventFireExecption in the order in
// which they happened.
TEST(RangeImplTest, AFailingListenerLeavesTheWindowWhollyApplied) {
    const ThrowingListeners cases[] = {
        {"one failure passes unchanged", true, false,
         [](const std::exception_ptr& e) {
             EXPECT_THROW(std::rethrow_exception(e), InvalidOperationException);
             EXPECT_EQ(exceptionMessage(e), "added failed");
         }},
        {"failures of two changes are gathered", true, true,
         [](const std::exception_ptr& e) {
             try {
                 std::rethrow_exception(e);
             } catch (const concurrent::EventFireExecption& fire) {
                 ASSERT_EQ(fire.exceptions().size(), 2u);
                 EXPECT_EQ(exceptionMessage(fire.exceptions()[0]), "added failed");
                 EXPECT_EQ(exceptionMessage(fire.exceptions()[1]), "removed failed");
             } catch (...) {
                 ADD_FAILURE() << "expected an EventFireExecption";
             }
         }},
    };
    for (const auto& c : cases) {
        LumTest::LogCapture capture;
        const auto source = Names::create(letters);
        const auto window = Window::create(source, {2, 5});
        LumTest::SeqShadow<std::string> shadow(window);
        LumTest::WindowLog<std::string> log(*window, *window);
        auto added = window->onAdded().register_([&](std::int32_t, const std::string&) {
            if (c.onAdded) throw InvalidOperationException("added failed");
        });
        auto removed = window->onRemoved().register_([&](std::int32_t, const std::string&) {
            if (c.onRemoved) throw InvalidOperationException("removed failed");
        });
        std::exception_ptr thrown;
        try {
            source->insert(0, "x");
        } catch (...) {
            thrown = std::current_exception();
        }
        ASSERT_TRUE(thrown) << c.name;
        c.check(thrown);
        EXPECT_EQ(log.trail, (Strings{"+0:b", "-3:e", "max"})) << c.name;
        EXPECT_EQ(shadow.content(), (Strings{"b", "c", "d"})) << c.name;
        // However many listeners failed, one exception and one error are logged, and the logged
        // exception has the message of the one thrown.
        EXPECT_EQ(capture.exceptions(), (Strings{exceptionMessage(thrown)})) << c.name;
        ASSERT_EQ(capture.errors().size(), 1u) << c.name;
        EXPECT_NE(capture.errors()[0].find("--commit--\n0: add [b]\n1: original []\n3: remove []"), std::string::npos)
            << capture.errors()[0];

        // The window goes on from a clean state.
        added.reset();
        removed.reset();
        log.trail.clear();
        // Taking x out again moves the window from b c d back to c d e. Anything left over from
        // the failed commit would show up as extra events.
        source->removeAt(0);
        EXPECT_EQ(log.trail, (Strings{"-0:b", "+2:e", "max"})) << c.name;
        EXPECT_EQ(shadow.content(), (Strings{"c", "d", "e"})) << c.name;
    }
}

// A strict window wraps the listener's exception: the caller gets a LumException whose message
// holds the commit's text, with the original nested in it. The content is applied all the same.
TEST(RangeImplTest, AFailingListenerOfAStrictWindowGetsTheTrailWithTheFailureNested) {
    LumTest::LogCapture capture;
    const auto source = Names::create(letters);
    const auto window = Window::create(source, {2, 5}, true);
    LumTest::SeqShadow<std::string> shadow(window);
    const auto removed = window->onRemoved().register_(
        [](std::int32_t, const std::string&) { throw InvalidOperationException("removed failed"); });
    try {
        source->insert(0, "x");
        // Reached only if insert() returns normally; without it the test would pass when no
        // exception is thrown.
        ADD_FAILURE() << "nothing thrown";
    } catch (const LumException& e) {
        EXPECT_NE(e.message().find("--commit (fire all remove first)--"), std::string::npos) << e.message();
        const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
        ASSERT_NE(nested, nullptr);
        EXPECT_EQ(exceptionMessage(nested->nested_ptr()), "removed failed");
    }
    EXPECT_EQ(shadow.content(), (Strings{"b", "c", "d"}));
}

// The reaction runs inside the commit of the outer insert, when the source already holds x a b c
// d. Removing index 0 brings back a b c d, so {0, 2} shows a and b; moving the window to {1, 3}
// over x a b c d also shows a and b.
TEST(RangeImplTest, AListenerThatChangesTheSourceMidCommitLeavesTheWindowInStep) {
    const struct {
        const char* name;
        std::function<void(Names&, Window&)> reaction;
        Strings content;
        IndexRange range;
    } cases[] = {
        {"a removal from the source", [](Names& s, Window&) { s.removeAt(3); }, {"x", "a"}, {0, 2}},
        {"a batch on the source", [](Names& s, Window&) { s.bulk([&] { s.removeAt(0); }); }, {"a", "b"}, {0, 2}},
        {"a move of the window", [](Names&, Window& w) { w.setRange({1, 3}); }, {"a", "b"}, {1, 3}},
    };
    for (const auto& c : cases) {
        const auto source = Names::create({"a", "b", "c", "d"});
        const auto window = Window::create(source, {0, 2});
        LumTest::SeqShadow<std::string> shadow(window);
        bool reacted = false;
        int rangeChanges = 0;
        const auto reaction = window->onAdded().register_([&](std::int32_t, const std::string&) {
            // The reaction can raise this same event again, so the flag is set before it runs and
            // later calls return at once.
            if (std::exchange(reacted, true)) return;
            c.reaction(*source, *window);
        });
        const auto rangeReg = window->onRangeChanged().register_([&] { ++rangeChanges; });
        source->insert(0, "x");
        EXPECT_TRUE(reacted) << c.name;
        EXPECT_EQ(shadow.content(), c.content) << c.name;
        EXPECT_EQ(shadow.content(), slice(source->items(), c.range)) << c.name;
        EXPECT_EQ(window->range(), c.range) << c.name;
        // One range event is expected in the first two cases as well, although their reactions
        // never call setRange() and the range stays {0, 2}.
        EXPECT_EQ(rangeChanges, 1) << c.name;
    }
}

// Ownership runs one way: the window holds its source strongly, while the source's subscriptions
// do not hold the window.
TEST(RangeImplTest, HoldsItsSourceAndIsNotKeptAliveByIt) {
    auto source = Names::create(letters);
    std::weak_ptr<Names> weakSource = source;
    auto window = Window::create(source, {0, 2});
    source.reset();
    EXPECT_FALSE(weakSource.expired());
    EXPECT_EQ(window->count(), 2);

    const auto held = Names::create(letters);
    // Only a weak pointer is kept, so the window ends together with the temporary that create()
    // returned.
    std::weak_ptr<Window> weakWindow = Window::create(held, {0, 2});
    EXPECT_TRUE(weakWindow.expired());
    held->insert(0, "x");  // reaches no window
    EXPECT_EQ(held->count(), 8);
}

}  // namespace
