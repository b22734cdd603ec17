/*
 * Checks a view that reduces a source sequence to a single value by folding it from the left, and
 * that has no value while the source is empty. The view folds the source again after a single
 * change or at the end of a batch, and reports an event at index 0 only if the result differs. The
 * tests compare its trail and content with a fold worked out separately, and cover a fold that
 * throws, absent arguments and the lifetimes of view and source.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableReduceOps.h"
#include "framework/observable/ReducedSeq.h"
#include "tests/observable/SourceChanges.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using List = MutableSeq<int>;

int plus(int acc, int v) { return acc + v; }

// The number of events is only bounded from above, because a change that leaves the sum equal
// gives none.
TEST(ReducedSeqTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    for (const auto& c : LumTest::everyKindOfSourceChange()) {
        for (const bool inBulk : {false, true}) {
            const auto source = List::create(c.before);
            LumTest::SeqShadow<int> sourceShadow(source);
            LumTest::SeqShadow<int> shadow(Observable::reduce(source, plus));
            if (inBulk) {
                source->bulk([&] { c.change(*source); });
            } else {
                c.change(*source);
            }
            const std::string label = std::string(c.name) + (inBulk ? " in bulk" : " singly");
            const Ints& items = source->items();
            // Accumulating from 0 matches the view's fold, which has no start value, because the
            // fold is a sum. The empty source needs its own branch: it has no value, not the value
            // 0.
            EXPECT_EQ(shadow.content(), items.empty() ? Ints{} : Ints{std::accumulate(items.begin(), items.end(), 0)})
                << label;
            EXPECT_EQ(shadow.mirror(), shadow.content()) << label;
            EXPECT_EQ(shadow.batches(), 0) << label;  // a single value has no batches of its own
            if (inBulk) {
                EXPECT_LE(shadow.notifications(), 1) << label;
            } else {
                EXPECT_LE(shadow.notifications(), sourceShadow.notifications()) << label;
            }
        }
    }
}

// The cases start from 1, 2, 3 with the sum 6. clear() outside a batch removes from the end, so
// the sum goes from 6 to 3 to 1 and then disappears; inside a batch only the removal of 6 is seen.
TEST(ReducedSeqTest, ReportsEachNewResultAsTheSingleValueDoes) {
    const struct {
        const char* name;
        std::function<void(List&)> change;
        Strings trail;
    } cases[] = {
        {"removing an element updates the sum", [](List& s) { s.remove(3); }, {"=0:3<6"}},
        {"clearing one by one ends without a value", [](List& s) { s.clear(); }, {"=0:3<6", "=0:1<3", "-0:1"}},
        {"clearing in a bulk", [](List& s) { s.bulk([&] { s.clear(); }); }, {"-0:6"}},
        {"a bulk of several changes gives one event", [](List& s) { s.bulk([&] {
             // The source ends as 5, 3, 4, so the one event goes straight from 6 to 12 and the
             // sums in between stay unseen.
             s.add(4);
             s.removeAt(0);
             s.update(0, 5);
         }); }, {"=0:12<6"}},
        {"a bulk whose result is unchanged gives none", [](List& s) { s.bulk([&] {
             s.add(4);
             s.removeAt(3);
         }); }, {}},
        {"an empty bulk gives none", [](List& s) { s.bulk([] {}); }, {}},
        {"an update to an equal sum gives none", [](List& s) { s.update(0, 1); }, {}},
        {"an update that keeps the sum gives none", [](List& s) { s.bulk([&] {
             s.update(0, 2);
             s.update(1, 1);
         }); }, {}},
    };
    for (const auto& c : cases) {
        const auto source = List::create({1, 2, 3});
        const auto view = Observable::reduce(source, plus);
        EXPECT_EQ(view->content(), 6) << c.name;
        LumTest::SeqShadow<int> shadow(view);
        c.change(*source);
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
    }
}

// The recorded calls show how the result is built. One element is the result itself, without a
// call. Adding c does not extend the stored "ab" but folds again from the start, so (a, b) appears
// a second time before (ab, c).
TEST(ReducedSeqTest, FoldsLeftOverTheWholeSourceAndNotAtAllForOneElement) {
    std::vector<std::pair<std::string, std::string>> calls;
    const auto source = MutableSeq<std::string>::create({"a"});
    const auto view = Observable::reduce(source, [&](const std::string& acc, const std::string& v) {
        calls.emplace_back(acc, v);
        return acc + v;
    });
    EXPECT_EQ(view->content(), "a");
    EXPECT_TRUE(calls.empty());

    source->add("b");
    source->add("c");
    EXPECT_EQ(view->content(), "abc");
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, std::string>>{{"a", "b"}, {"a", "b"}, {"ab", "c"}}));

    calls.clear();
    // The batch leaves x, a, b, and folding three elements takes two calls; a fold after each step
    // would take more.
    source->bulk([&] {
        source->insert(0, "x");
        source->removeAt(3);
    });
    EXPECT_EQ(view->content(), "xab");
    EXPECT_EQ(calls.size(), 2u);  // one fold over the batch's result
}

TEST(ReducedSeqTest, AnEmptySourceGivesNoValueUntilItGetsOne) {
    const auto source = List::create();
    const auto view = Observable::reduce(source, plus);
    EXPECT_EQ(view->count(), 0);
    EXPECT_FALSE(SingleSeqExtension::hasContent(*view));
    try {
        (void)view->content();
        ADD_FAILURE() << "content of an empty value must fail";
    } catch (const LumException& e) {
        EXPECT_EQ(e.message(), "value not set");
    }
    LumTest::SeqShadow<int> shadow(view);
    source->add(5);
    source->add(2);
    // The source holds 5 and 2 here and is cleared from the end, so the value first falls back to
    // 5 and is then removed.
    source->clear();
    source->add(4);
    EXPECT_EQ(shadow.trail(), (Strings{"+0:5", "=0:7<5", "=0:5<7", "-0:5", "+0:4"}));
}

// The fold looks only at the incoming element, so an accumulated 3 does no harm: 1 and 2 build
// normally. The exception reaches whoever changes the source, whose change is kept, while the view
// stays at its last good value and reports nothing.
TEST(ReducedSeqTest, AThrowingFoldFailsTheBuildOrTheChangeAndKeepsTheValue) {
    const auto failsOnThree = [](int acc, int v) {
        if (v == 3) throw InvalidOperationException("three");
        return acc + v;
    };
    EXPECT_THROW((void)Observable::reduce(List::create({1, 3}), failsOnThree), InvalidOperationException);

    const auto source = List::create({1, 2});
    const auto view = Observable::reduce(source, failsOnThree);
    LumTest::SeqShadow<int> shadow(view);
    EXPECT_THROW(source->add(3), InvalidOperationException);
    EXPECT_EQ(source->items(), (Ints{1, 2, 3}));  // the source's change stands
    EXPECT_EQ(view->content(), 3);
    EXPECT_TRUE(shadow.trail().empty());
    // The source still holds the 3 from the failed add, so this batch fails too, although 4 alone
    // would be accepted.
    EXPECT_THROW(source->bulk([&] { source->add(4); }), InvalidOperationException);
    EXPECT_EQ(view->content(), 3);
}

TEST(ReducedSeqTest, AbsentArgumentsFail) {
    EXPECT_THROW((void)ReducedSeq<int>::create(nullptr, plus), ArgumentNullException);
    EXPECT_THROW((void)ReducedSeq<int>::create(List::create(), nullptr), ArgumentNullException);
}

// A fold that ran after the view was dropped would raise the counter, which the single call for 1
// and 2 has left at one.
TEST(ReducedSeqTest, DroppingTheValueEndsItsSubscriptionsAndItKeepsItsSource) {
    auto source = List::create({1, 2});
    int folds = 0;
    auto view = Observable::reduce(source, [&](int acc, int v) {
        ++folds;
        return acc + v;
    });
    const std::weak_ptr<SingleSeq<int>> weakView = view;
    const std::weak_ptr<List> weakSource = source;
    view.reset();
    EXPECT_TRUE(weakView.expired());
    source->add(3);
    source->bulk([&] { source->add(4); });
    EXPECT_EQ(folds, 1);  // the build's only

    view = Observable::reduce(source, plus);
    source.reset();
    EXPECT_FALSE(weakSource.expired());
    EXPECT_EQ(view->content(), 10);
}

}  // namespace
