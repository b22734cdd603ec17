/*
 * Checks the view that Observable::fuzzyFlatten builds over an outer sequence of string sequences.
 * Elements stand in order of arrival: whatever a sub-sequence adds or inserts goes to the end of
 * the view, so positions in the view do not follow from those in the sub-sequences. Changes come
 * along two paths, from the outer sequence and from each held sub-sequence, and a SeqShadow
 * records what the view makes of both. The tests also cover sub-sequences that are refused, those
 * that have left, and who owns whom.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/MergedSeq.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableExtension.h"
#include "framework/observable/ObservableJoinOps.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Texts = MutableSeq<std::string>;
using TextsPtr = std::shared_ptr<Texts>;
using Outer = MutableSeq<TextsPtr>;

// Reads by enumeration, a different path from the shadow's record of events, so the two can be
// checked against each other.
Strings walk(const Seq<std::string>& seq) {
    Strings out;
    for (const auto& v : Observable::asEnumerable(seq)) out.push_back(v);
    return out;
}

TEST(MergedSeqTest, ShowsEverySubSequenceInArrivalOrder) {
    const auto first = Texts::create({"a", "b"});
    const auto second = Texts::create({"c"});
    const auto view = Observable::fuzzyFlatten(Outer::create({first, second}));
    LumTest::SeqShadow<std::string> shadow(view);
    EXPECT_EQ(shadow.content(), (Strings{"a", "b", "c"}));
    first->add("d");
    // The insertion at the front of first still lands at the end of the view, at position 4,
    // because only arrival counts.
    first->insert(0, "e");
    EXPECT_EQ(shadow.trail(), (Strings{"+3:d", "+4:e"}));
    EXPECT_EQ(walk(*view), (Strings{"a", "b", "c", "d", "e"}));
    // The view holds five elements, so position 5 is the first one it does not have.
    EXPECT_THROW((void)view->get(5), ArgumentOutOfRangeException);
}

TEST(MergedSeqTest, EachOuterChangeIsOneBatchExceptARemovalOutsideABatch) {
    // Each case starts from a, b, c, with a and b from the first sub-sequence. Replacing that one
    // removes a and b, each at position 0 since b moves down, and then appends z behind c at
    // position 1. A plain removal reports the same way but without brackets, so a listener sees
    // its elements leave one by one.
    const struct {
        const char* name;
        std::function<void(Outer&)> change;
        Strings trail;
        Strings content;
    } cases[] = {
        {"add a sub-sequence", [](Outer& o) { o.add(Texts::create({"x", "y"})); }, {"[", "+3:x", "+4:y", "]"},
         {"a", "b", "c", "x", "y"}},
        {"add an empty one", [](Outer& o) { o.add(Texts::create()); }, {"[", "]"}, {"a", "b", "c"}},
        {"remove one", [](Outer& o) { o.removeAt(0); }, {"-0:a", "-0:b"}, {"c"}},
        {"replace one", [](Outer& o) { o.update(0, Texts::create({"z"})); }, {"[", "-0:a", "-0:b", "+1:z", "]"},
         {"c", "z"}},
        {"an outer bulk", [](Outer& o) { o.bulk([&] {
             // Dropping the second sub-sequence takes c from position 2, and q is appended at that
             // same position. The last step removes a and b from the front, leaving only q.
             o.removeAt(1);
             o.add(Texts::create({"q"}));
             o.removeAt(0);
         }); }, {"[", "-2:c", "+2:q", "-0:a", "-0:b", "]"}, {"q"}},
    };
    for (const auto& c : cases) {
        const auto outer = Outer::create({Texts::create({"a", "b"}), Texts::create({"c"})});
        LumTest::SeqShadow<std::string> shadow(Observable::fuzzyFlatten(outer));
        c.change(*outer);
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        EXPECT_EQ(shadow.content(), c.content) << c.name;
    }
}

// One way to change a sub-sequence that starts as c, a, d; the test runs it once directly and once
// inside a bulk.
struct SubChange {
    const char* name;
    std::function<void(Texts&)> change;
};

TEST(MergedSeqTest, FollowsEveryKindOfSubSequenceChangeSinglyAndInOneBatch) {
    const std::vector<SubChange> changes{
        {"add", [](Texts& s) { s.add("n"); }},
        {"insert at front", [](Texts& s) { s.insert(0, "n"); }},
        {"remove", [](Texts& s) { s.removeAt(1); }},
        {"update", [](Texts& s) { s.update(0, "n"); }},
        {"clear", [](Texts& s) { s.clear(); }},
        {"replaceWith", [](Texts& s) { s.replaceWith(Strings{"n", "o", "p", "q"}); }},
        {"replaceAll", [](Texts& s) { ObservableExtension::replaceAll(s, Strings{"n"}); }},
        {"in and out", [](Texts& s) {
             // The inserted element is updated and removed again, so the sub-sequence ends as it
             // began. The view appended it at the end and must find it there both times, not at
             // the sub-sequence's position 0.
             s.insert(0, "n");
             s.update(0, "o");
             s.removeAt(0);
         }},
    };
    for (const auto& c : changes) {
        for (const bool inBulk : {false, true}) {
            const std::string label = std::string(c.name) + (inBulk ? " in bulk" : " singly");
            const auto first = Texts::create({"a", "b"});
            const auto second = Texts::create({"c", "a", "d"});  // equal values in both
            LumTest::SeqShadow<std::string> shadow(Observable::fuzzyFlatten(Outer::create({first, second})));
            if (inBulk) {
                second->bulk([&] { c.change(*second); });
            } else {
                c.change(*second);
            }
            // Replaying the events must give the view's content, whatever order the elements ended
            // up in.
            EXPECT_EQ(shadow.mirror(), shadow.content()) << label;
            EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
            // The first sub-sequence's elements are untouched, in front.
            const Strings content = shadow.content();
            // Stops the test before the next check reads positions 0 and 1 of a shorter list.
            ASSERT_GE(content.size(), 2u) << label;
            EXPECT_EQ((Strings{content[0], content[1]}), (Strings{"a", "b"})) << label;
            // The rest is compared sorted because its order may differ from the sub-sequence's
            // own. Inserting n in front makes second n, c, a, d, while the view shows c, a, d, n
            // behind the first two.
            Strings rest(content.begin() + 2, content.end());
            std::ranges::sort(rest);
            Strings expected = second->items();
            std::ranges::sort(expected);
            EXPECT_EQ(rest, expected) << label;
        }
    }
}

TEST(MergedSeqTest, EqualValuesInDifferentSubSequencesNeverStandInForOneAnother) {
    const auto first = Texts::create({"v"});
    const auto second = Texts::create({"v"});
    LumTest::SeqShadow<std::string> shadow(Observable::fuzzyFlatten(Outer::create({first, second})));
    // Both elements read v, at positions 0 and 1. The update must hit position 1, which came from
    // second, and the later removal position 0. Locating elements by value alone would pick
    // position 0 for the update.
    second->update(0, "w");
    first->removeAt(0);
    EXPECT_EQ(shadow.trail(), (Strings{"=1:w<v", "-0:v"}));
    EXPECT_EQ(shadow.content(), (Strings{"w"}));
}

TEST(MergedSeqTest, ARemovedSubSequenceIsNoLongerFollowedWhateverItsCount) {
    // The three cases differ in how many elements the view holds from the sub-sequence when it
    // arrives and when it goes. Following must start and stop with the sub-sequence itself, not
    // with its elements.
    const struct {
        const char* name;
        Strings initial;
        std::function<void(Texts&)> beforeRemoval;
    } cases[] = {
        {"added empty", {}, [](Texts&) {}},
        {"emptied and filled again", {"a"}, [](Texts& s) {
             // The count passes through zero while the sub-sequence is still held, and the b added
             // afterwards must still be followed until the removal.
             s.removeAt(0);
             s.add("b");
         }},
        {"holding elements", {"a", "b"}, [](Texts&) {}},
    };
    for (const auto& c : cases) {
        const auto outer = Outer::create();
        LumTest::SeqShadow<std::string> shadow(Observable::fuzzyFlatten(outer));
        const auto sub = Texts::create(c.initial);
        outer->add(sub);
        c.beforeRemoval(*sub);
        outer->removeAt(0);
        EXPECT_TRUE(shadow.content().empty()) << c.name;
        // Taken after the removal, so what the removal itself reported does not count. The late
        // changes, single and batched, must leave this number as it is.
        const int seen = shadow.notifications();
        sub->add("late");
        sub->bulk([&] { sub->add("later"); });
        EXPECT_EQ(shadow.notifications(), seen) << c.name;
        EXPECT_TRUE(shadow.content().empty()) << c.name;
    }
}

TEST(MergedSeqTest, ARefusedSubSequenceFailsAndKeepsTheOuterPositionsInStep) {
    // The outer sequence keeps a refused entry although the view takes nothing from it, so the
    // view has to remember that position as an empty one. Otherwise later outer positions would
    // point at the wrong sub-sequence.
    const struct {
        const char* name;
        std::function<void(Outer&, const TextsPtr& held)> change;
        bool nullArgument;
        Strings trail;
        // The outer position at which the refused entry stands after the change, to be removed
        // again below.
        std::int32_t refusedAt;
    } cases[] = {
        {"added twice", [](Outer& o, const TextsPtr& held) { o.insert(0, held); }, false, {}, 0},
        {"added absent", [](Outer& o, const TextsPtr&) { o.insert(0, nullptr); }, true, {}, 0},
        {"replaced by one already held", [](Outer& o, const TextsPtr& held) { o.update(1, held); }, false,
         {"[", "-1:b", "]"}, 1},
        {"in an outer bulk, the rest still applied", [](Outer& o, const TextsPtr& held) { o.bulk([&] {
             // The refusal does not end the batch: c is still appended at position 2 and the
             // closing bracket still comes, and then the exception leaves the bulk.
             o.insert(0, held);
             o.add(Texts::create({"c"}));
         }); }, false, {"[", "+2:c", "]"}, 0},
    };
    for (const auto& c : cases) {
        // After held is inserted at 0, the outer sequence is held, held, b. Position 0 is the
        // refused entry, and position 1 is the one the view really follows.
        const auto held = Texts::create({"a"});
        const auto outer = Outer::create({held, Texts::create({"b"})});
        LumTest::SeqShadow<std::string> shadow(Observable::fuzzyFlatten(outer));
        if (c.nullArgument) {
            EXPECT_THROW(c.change(*outer, held), ArgumentNullException) << c.name;
        } else {
            EXPECT_THROW(c.change(*outer, held), InvalidArgumentException) << c.name;
        }
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        // Removing the refused position changes nothing; the rest follow on.
        shadow.clearTrail();
        // In the replacement case b has already left the view before held is refused, so removing
        // position 1 has nothing more to take out.
        outer->removeAt(c.refusedAt);
        EXPECT_TRUE(shadow.trail().empty()) << c.name;
        // The earlier, accepted entry of held must still be followed. In the first case the view
        // holds a, b, so h arrives at position 2.
        held->add("h");
        EXPECT_EQ(shadow.trail(), (Strings{"+" + std::to_string(shadow.content().size() - 1) + ":h"})) << c.name;
        EXPECT_EQ(shadow.mirror(), shadow.content()) << c.name;
    }

    const auto held = Texts::create({"a"});
    // The same two refusals apply while the view is being built, where they leave fuzzyFlatten
    // itself and no view is returned.
    EXPECT_THROW((void)Observable::fuzzyFlatten(Outer::create({held, held})), InvalidArgumentException);
    EXPECT_THROW((void)Observable::fuzzyFlatten(Outer::create({held, nullptr})), ArgumentNullException);
}

TEST(MergedSeqTest, HoldsItsSourcesWhichHoldItOnlyWeakly) {
    const auto sub = Texts::create({"a"});
    const auto outer = Outer::create({sub});
    std::weak_ptr<Seq<std::string>> weakView;
    {
        const auto view = Observable::fuzzyFlatten(outer);
        weakView = view;
        // Shows that the view is really attached before it is dropped: it counts both a and b.
        sub->add("b");
        EXPECT_EQ(view->count(), 2);
    }
    EXPECT_TRUE(weakView.expired());
    // Both sources outlive the view, and changes to either must still go through without it.
    sub->add("c");
    outer->add(Texts::create({"d"}));
}

}  // namespace
