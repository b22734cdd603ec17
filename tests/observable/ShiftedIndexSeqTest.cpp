/*
 * Checks a view that shows its source rotated, beginning at a chosen start position and wrapping
 * around at the source's end. When the source changes, the view moves its start along so that its
 * first element stays first, and translates source positions into its own. shift() turns the view
 * to another start and reports the moves as one batch. Broad tests accept any rotation of the
 * source, while the tables of cases fix the exact trail and order. The cursor that walks in this
 * rotated order is also tested on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ShiftedIndexEnumeratorCV.h"
#include "framework/observable/ShiftedIndexSeq.h"
#include "tests/observable/SourceChanges.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using Words = MutableSeq<std::string>;

// Tries each shift k and accepts the first for which view[i] equals source[(i + k) % size]
// throughout; c d a b matches a b c d with k = 2. It does not tell which start the view uses, so a
// wrong start passes here.
template <class T>
bool isRotationOf(const std::vector<T>& view, const std::vector<T>& source) {
    if (view.size() != source.size()) return false;
    // Two empty lists count as a match; the loop below would not run for them and the result would
    // be false.
    if (source.empty()) return true;
    for (std::size_t k = 0; k < source.size(); ++k) {
        bool same = true;
        for (std::size_t i = 0; i < source.size() && same; ++i) same = view[i] == source[(i + k) % source.size()];
        if (same) return true;
    }
    return false;
}

template <class T>
std::vector<T> walk(const Seq<T>& seq) {
    std::vector<T> out;
    for (const T& v : Observable::asEnumerable(seq)) out.push_back(v);
    return out;
}

TEST(ShiftedIndexSeqTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    for (const auto& c : LumTest::everyKindOfSourceChange()) {
        for (const std::int32_t wantedStart : {0, 2, 5}) {
            for (const bool inBulk : {false, true}) {
                const auto source = MutableSeq<int>::create(c.before);
                // create() refuses a start at or beyond the count, so the wanted start is cut to
                // the last position: 5 over three items becomes 2. An empty source leaves 0, the
                // one start it allows.
                const std::int32_t start = std::min(wantedStart, std::max(source->count() - 1, 0));
                const auto view = ShiftedIndexSeq<int>::create(source, start);
                LumTest::SeqShadow<int> shadow(view);
                if (inBulk) {
                    source->bulk([&] { c.change(*source); });
                } else {
                    c.change(*source);
                }
                const std::string label =
                    std::string(c.name) + " from " + std::to_string(start) + (inBulk ? " in bulk" : " singly");
                // The rotation check alone would accept a view that turned without saying so;
                // agreement with the mirror rules that out.
                EXPECT_EQ(shadow.mirror(), shadow.content()) << label;
                EXPECT_TRUE(isRotationOf(shadow.content(), source->items())) << label;
                EXPECT_EQ(walk(*view), shadow.content()) << label;
                EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
            }
        }
    }
}

// An element's place in the view is its source index less the start, wrapped by the count. With
// start 2, inserting x at 0 moves the start to 3 of 5, so x lands at (0 - 3 + 5) % 5 = 2. Removing
// the start element leaves the start where it is, so the next element becomes first, or the
// source's first if there is no next.
TEST(ShiftedIndexSeqTest, KeepsItsFirstElementThroughChangesElsewhere) {
    const struct {
        const char* name;
        std::int32_t start;
        std::function<void(Words&)> change;
        Strings trail;
        Strings shows;
    } cases[] = {
        {"insert at the source's front", 2, [](Words& s) { s.insert(0, "x"); }, {"+2:x"}, {"c", "d", "x", "a", "b"}},
        {"insert just before the start lands at the end", 2, [](Words& s) { s.insert(2, "x"); }, {"+4:x"},
         {"c", "d", "a", "b", "x"}},
        {"insert after the start", 2, [](Words& s) { s.insert(3, "x"); }, {"+1:x"}, {"c", "x", "d", "a", "b"}},
        {"append", 2, [](Words& s) { s.add("x"); }, {"+2:x"}, {"c", "d", "x", "a", "b"}},
        {"remove before the start", 2, [](Words& s) { s.removeAt(0); }, {"-2:a"}, {"c", "d", "b"}},
        {"remove after the start", 2, [](Words& s) { s.removeAt(3); }, {"-1:d"}, {"c", "a", "b"}},
        {"removing the start element: the next takes its place", 2, [](Words& s) { s.removeAt(2); }, {"-0:c"},
         {"d", "a", "b"}},
        {"removing the start element at the source's end unrotates", 3, [](Words& s) { s.removeAt(3); }, {"-0:d"},
         {"a", "b", "c"}},
        {"update", 2, [](Words& s) { s.update(1, "y"); }, {"=3:y<b"}, {"c", "d", "a", "y"}},
        {"the start element's update", 2, [](Words& s) { s.update(2, "y"); }, {"=0:y<c"}, {"y", "d", "a", "b"}},
        {"insert before the only element of an unrotated view", 0,
         [](Words& s) {
             // The removals leave only a, with the start at 0. Inserting at 0 then puts x in
             // front, unlike an insert just before a start of 2, which lands at the view's end.
             s.removeAt(3);
             s.removeAt(2);
             s.removeAt(1);
             s.insert(0, "x");
         },
         {"-3:d", "-2:c", "-1:b", "+0:x"}, {"x", "a"}},
    };
    for (const auto& c : cases) {
        const auto source = Words::create({"a", "b", "c", "d"});
        const auto view = ShiftedIndexSeq<std::string>::create(source, c.start);
        LumTest::SeqShadow<std::string> shadow(view);
        c.change(*source);
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        EXPECT_EQ(shadow.content(), c.shows) << c.name;
    }
}

TEST(ShiftedIndexSeqTest, ShowsAndWalksTheSourceRotated) {
    const auto source = Words::create({"a", "b", "c", "d"});
    const auto view = ShiftedIndexSeq<std::string>::create(source, 2);
    LumTest::SeqShadow<std::string> shadow(view);
    EXPECT_EQ(shadow.content(), (Strings{"c", "d", "a", "b"}));
    EXPECT_EQ(walk(*view), (Strings{"c", "d", "a", "b"}));
    // The insert moves the start from 2 to 3 and the removal of a moves it back to 2, so c stays
    // first through both. The later shift(1) is thus a single step backwards.
    source->insert(0, "x");
    source->remove("a");
    EXPECT_EQ(shadow.trail(), (Strings{"+2:x", "-3:a"}));
    EXPECT_EQ(shadow.content(), (Strings{"c", "d", "x", "b"}));
    EXPECT_EQ(walk(*view), shadow.content());
    shadow.clearTrail();
    view->shift(1);
    EXPECT_EQ(shadow.trail(), (Strings{"[", "-3:b", "+0:b", "]"}));
    EXPECT_EQ(shadow.content(), (Strings{"b", "c", "d", "x"}));
}

// The argument is the new start in the source, not a distance. A step forwards adds the first
// element at the end before removing it at the front, hence "+4:c" and then "-0:c" for four
// elements. A step backwards removes the last element before adding it at the front. From start 2,
// 5 is taken as 1, one step back, and 6 as 2, no step at all.
TEST(ShiftedIndexSeqTest, ShiftTurnsTheViewInOneBatch) {
    const struct {
        const char* name;
        std::int32_t to;
        Strings trail;
        Strings shows;
    } cases[] = {
        {"to the current start: an empty batch", 2, {"[", "]"}, {"c", "d", "a", "b"}},
        {"forwards: the first element moves to the end", 3, {"[", "+4:c", "-0:c", "]"}, {"d", "a", "b", "c"}},
        {"backwards: the last element moves to the front", 0, {"[", "-3:b", "+0:b", "-3:a", "+0:a", "]"},
         {"a", "b", "c", "d"}},
        {"beyond the count: taken modulo", 5, {"[", "-3:b", "+0:b", "]"}, {"b", "c", "d", "a"}},
        {"a multiple of the count onto the current start", 6, {"[", "]"}, {"c", "d", "a", "b"}},
    };
    for (const auto& c : cases) {
        const auto source = Words::create({"a", "b", "c", "d"});
        const auto view = ShiftedIndexSeq<std::string>::create(source, 2);
        LumTest::SeqShadow<std::string> shadow(view);
        view->shift(c.to);
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        EXPECT_EQ(shadow.content(), c.shows) << c.name;
        // It follows the source from its new start.
        source->insert(0, "x");
        EXPECT_EQ(shadow.mirror(), shadow.content()) << c.name;
        EXPECT_TRUE(isRotationOf(shadow.content(), source->items())) << c.name;
    }
}

// On an empty view shift() does not even open a batch, unlike a shift to the current start. A
// negative start is refused before anything is reported, not wrapped around.
TEST(ShiftedIndexSeqTest, ShiftOnAnEmptyViewDoesNothingAndANegativeStartFails) {
    const auto empty = ShiftedIndexSeq<std::string>::create(Words::create(), 0);
    LumTest::SeqShadow<std::string> emptyShadow(empty);
    empty->shift(3);
    EXPECT_EQ(emptyShadow.notifications(), 0);

    const auto view = ShiftedIndexSeq<std::string>::create(Words::create({"a", "b"}), 1);
    LumTest::SeqShadow<std::string> shadow(view);
    EXPECT_THROW(view->shift(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(shadow.notifications(), 0);
    EXPECT_EQ(shadow.content(), (Strings{"b", "a"}));
}

TEST(ShiftedIndexSeqTest, BadStartsAndPositionsFail) {
    EXPECT_THROW((void)ShiftedIndexSeq<std::string>::create(nullptr, 0), ArgumentNullException);
    const struct {
        Strings items;
        std::int32_t start;
    } badStarts[] = {{{"a", "b"}, -1}, {{"a", "b"}, 2}, {{}, 1}};
    for (const auto& c : badStarts) {
        EXPECT_THROW((void)ShiftedIndexSeq<std::string>::create(Words::create(c.items), c.start),
                     ArgumentOutOfRangeException)
            << c.start << " over " << c.items.size();
    }

    const auto view = ShiftedIndexSeq<std::string>::create(Words::create({"a", "b", "c"}), 1);
    // Positions are checked before they are wrapped: over three elements 3 and 4 must fail, not
    // give the first and second element again.
    for (const std::int32_t idx : {-1, 3, 4}) {
        EXPECT_THROW((void)view->get(idx), ArgumentOutOfRangeException) << idx;
    }
    EXPECT_THROW((void)ShiftedIndexSeq<std::string>::create(Words::create(), 0)->get(0), ArgumentOutOfRangeException);
}

// Each listener reads the whole view through count() and get(). A view told of a change while its
// start or count did not yet fit the source would show wrong elements or throw, and the exception
// would come out of bulk().
TEST(ShiftedIndexSeqTest, ListenersReadingDuringABatchSeeWhatTheyWereTold) {
    const auto source = MutableSeq<int>::create({1, 2, 3, 4, 5, 6});
    const auto view = ShiftedIndexSeq<int>::create(source, 3);
    std::vector<Ints> seen;
    const auto read = [&] {
        Ints now;
        for (std::int32_t i = 0; i < view->count(); ++i) now.push_back(view->get(i));
        seen.push_back(now);
    };
    const std::vector<concurrent::RegistrationPtr> regs{
        view->onAdded().register_([&](std::int32_t, int) { read(); }),
        view->onRemoved().register_([&](std::int32_t, int) { read(); }),
        view->onUpdated().register_([&](std::int32_t, int, int) { read(); }),
        view->onChanged().register_([&](const ChangeListPtr<std::int32_t, int>&) { read(); }),
    };
    // The source already holds the batch's result while its records are
    // replayed, so only the end of the batch is a state the view can show.
    EXPECT_NO_THROW(source->bulk([&] {
        source->insert(0, 9);
        // After the insert, index 4 holds the 4 that the view shows first, so the batch also takes
        // away the start element.
        source->removeAt(4);
        source->clearUntilRemaining(2);
    }));
    // One reading means that only the event for the whole batch fired, and none for its individual
    // changes.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(isRotationOf(seen[0], source->items()));
}

// The listener on the view is still registered when the view is dropped, so a registration does
// not keep it alive either. Of the two later changes only the batch raises onChanged, which makes
// the count one.
TEST(ShiftedIndexSeqTest, BuildingFiresNothingAndDroppingTheViewEndsItsSubscription) {
    const auto source = Words::create({"a", "b"});
    int sourceBatches = 0;
    const auto reg = source->onChanged().register_(
        [&](const ChangeListPtr<std::int32_t, std::string>&) { ++sourceBatches; });
    auto view = ShiftedIndexSeq<std::string>::create(source, 1);
    int viewEvents = 0;
    const auto viewReg = view->onAdded().register_([&](std::int32_t, const std::string&) { ++viewEvents; });
    const std::weak_ptr<ShiftedIndexSeq<std::string>> weak = view;
    view.reset();
    EXPECT_TRUE(weak.expired());
    source->add("c");
    source->bulk([&] { source->add("d"); });
    EXPECT_EQ(viewEvents, 0);
    EXPECT_EQ(sourceBatches, 1);

    // The view keeps its source alive.
    auto held = Words::create({"a"});
    const std::weak_ptr<Words> heldWeak = held;
    const auto keeps = ShiftedIndexSeq<std::string>::create(held, 0);
    held.reset();
    EXPECT_FALSE(heldWeak.expired());
    EXPECT_EQ(keeps->get(0), "a");
}

// Unlike the view's create(), the cursor accepts a start beyond the count and wraps it: 6 over
// four items begins at index 2. An empty source ends at once whatever the start, so no remainder
// by zero may be taken.
TEST(ShiftedIndexEnumeratorCVTest, WalksFromTheStartAroundToIt) {
    const struct {
        Strings items;
        std::int32_t start;
        Strings walked;
    } cases[] = {
        {{}, 0, {}},
        {{}, 3, {}},
        {{"a"}, 0, {"a"}},
        {{"a"}, 1, {"a"}},
        {{"a", "b", "c", "d"}, 0, {"a", "b", "c", "d"}},
        {{"a", "b", "c", "d"}, 1, {"b", "c", "d", "a"}},
        {{"a", "b", "c", "d"}, 3, {"d", "a", "b", "c"}},
        {{"a", "b", "c", "d"}, 6, {"c", "d", "a", "b"}},
    };
    for (const auto& c : cases) {
        ShiftedIndexEnumeratorCV<std::string> cursor(Words::create(c.items), c.start);
        Strings walked;
        while (cursor.moveNext()) walked.push_back(cursor.current());
        EXPECT_EQ(walked, c.walked) << c.start << " over " << c.items.size();
        // A cursor that only compared its position with the start could set off on a second round
        // here.
        EXPECT_FALSE(cursor.moveNext()) << "stays ended";
    }
}

// The walk has begun at b when the source grows. The next step must fail, since the added element
// changes where the walk wraps around.
TEST(ShiftedIndexEnumeratorCVTest, AChangeToTheSourceDuringTheWalkFailsTheNextStep) {
    const auto source = Words::create({"a", "b", "c"});
    ShiftedIndexEnumeratorCV<std::string> cursor(source, 1);
    ASSERT_TRUE(cursor.moveNext());
    source->add("d");
    EXPECT_THROW((void)cursor.moveNext(), InvalidOperationException);
}

}  // namespace
