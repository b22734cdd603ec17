/*
 * Checks the view that Observable::map and mapWithIndex build over a source: its content, its
 * events and the failures it lets through. A typical test makes a source, builds the view,
 * attaches a SeqShadow and only then changes the source, because initial content does not appear
 * in the trail. In a trail, +1:70 is 70 added at position 1, -0:10 a removal, =1:50<20 an update
 * from 20 to 50, and brackets enclose a batch. The view stores its mapped values, so the tests
 * also pin down when the function runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/MappedSeq.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableSeqOps.h"
#include "tests/observable/SourceChanges.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using List = MutableSeq<int>;

// Works out the expected content from the source's items without going through the view: 1, 2
// gives 10, 20.
Ints timesTen(const Ints& items) {
    Ints out;
    std::ranges::transform(items, std::back_inserter(out), [](int v) { return v * 10; });
    return out;
}

TEST(MappedSeqTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    for (const auto& c : LumTest::everyKindOfSourceChange()) {
        for (const bool inBulk : {false, true}) {
            const auto source = List::create(c.before);
            const auto view = Observable::map(source, [](int v) { return v * 10; });
            // The second shadow sits on the source itself, so the event counts can be compared
            // without writing them out for each kind of change.
            LumTest::SeqShadow<int> sourceShadow(source);
            LumTest::SeqShadow<int> shadow(view);
            if (inBulk) {
                source->bulk([&] { c.change(*source); });
            } else {
                c.change(*source);
            }
            const std::string label = std::string(c.name) + (inBulk ? " in bulk" : " singly");
            // The content must match the source mapped afresh, and the mirror must match that
            // content. An event with a wrong position or value can therefore show up even when the
            // view's own content is right.
            EXPECT_EQ(shadow.content(), timesTen(source->items())) << label;
            EXPECT_EQ(shadow.mirror(), shadow.content()) << label;
            EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
            // One view event per source event, each at the source's position.
            EXPECT_EQ(shadow.notifications(), sourceShadow.notifications()) << label;
            EXPECT_EQ(shadow.trail().size(), sourceShadow.trail().size()) << label;
        }
    }
}

TEST(MappedSeqTest, ReportsTheMappedValuesAtTheSourcePositions) {
    // Each case starts from 1, 2, which the view shows as 10, 20. The update case sets position 1
    // to 5, so it reports 50 as the new value and 20 as the one replaced.
    const struct {
        const char* name;
        std::function<void(List&)> change;
        Strings trail;
    } cases[] = {
        {"insert", [](List& s) { s.insert(1, 7); }, {"+1:70"}},
        {"removal reports the value the view held", [](List& s) { s.removeAt(0); }, {"-0:10"}},
        {"update reports new and previous mapped values", [](List& s) { s.update(1, 5); }, {"=1:50<20"}},
        {"bulk", [](List& s) { s.bulk([&] {
             // The positions are those at the moment of each step: 3 is appended at position 2,
             // then the removal takes position 0.
             s.add(3);
             s.removeAt(0);
         }); }, {"[", "+2:30", "-0:10", "]"}},
        {"empty bulk gives one empty batch", [](List& s) { s.bulk([] {}); }, {"[", "]"}},
        {"nested bulks give one batch", [](List& s) { s.bulk([&] {
             // The inner bulk adds no brackets of its own; its addition of 4 lands between those
             // of 3 and 5 in the outer batch.
             s.add(3);
             s.bulk([&] { s.add(4); });
             s.add(5);
         }); }, {"[", "+2:30", "+3:40", "+4:50", "]"}},
    };
    for (const auto& c : cases) {
        const auto source = List::create({1, 2});
        LumTest::SeqShadow<int> shadow(Observable::map(source, [](int v) { return v * 10; }));
        c.change(*source);
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
    }
}

TEST(MappedSeqTest, BuildsItsContentWithoutEventsMappingEachElementOnce) {
    const auto source = List::create({4, 5, 6});
    int calls = 0;
    int sourceEvents = 0;
    const auto reg = Observable::onAnyChange(source, [&] { ++sourceEvents; });
    // Counting the calls shows that the function runs while the view is built, once for each of
    // the three elements, and the later reads work on the stored strings.
    const auto view = Observable::mapWithIndex(source, [&](std::int32_t i, int v) {
        ++calls;
        return std::to_string(i) + ":" + std::to_string(v);
    });
    // Checked before a shadow or a cursor reads the view, so the three calls can only come from
    // the build.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(sourceEvents, 0);
    LumTest::SeqShadow<std::string> shadow(view);
    EXPECT_EQ(shadow.content(), (Strings{"0:4", "1:5", "2:6"}));
    Strings walked;
    for (const auto& v : Observable::asEnumerable(*view)) walked.push_back(v);
    EXPECT_EQ(walked, shadow.content());

    const auto empty = Observable::map(List::create(), [](int v) { return v; });
    EXPECT_EQ(empty->count(), 0);
    // With no elements the first moveNext already answers false.
    EXPECT_EQ(empty->itor()->moveNext(), false);
}

TEST(MappedSeqTest, MappedValuesKeepThePositionTheyWereMappedWith) {
    const auto source = List::create({4, 5});
    LumTest::SeqShadow<std::string> shadow(Observable::mapWithIndex(
        source, [](std::int32_t i, int v) { return std::to_string(i) + ":" + std::to_string(v); }));
    // The insertion moves 4 and 5 up, but their strings are not mapped again: the view holds 0:9,
    // 0:4, 1:5. The update at position 2 then maps 6 with index 2, giving 2:6 in place of 1:5.
    source->insert(0, 9);
    source->update(2, 6);
    EXPECT_EQ(shadow.content(), (Strings{"0:9", "0:4", "2:6"}));
    EXPECT_EQ(shadow.trail(), (Strings{"+0:0:9", "=2:2:6<1:5"}));
}

TEST(MappedSeqTest, AnUpdateIsReportedEvenWhenTheMappedValueIsUnchanged) {
    const auto source = List::create({1});
    LumTest::SeqShadow<std::string> shadow(Observable::map(source, [](int) { return std::string("c"); }));
    // The source goes from 1 to 2 while both map to c. The view does not compare the mapped values
    // before it reports.
    source->update(0, 2);
    EXPECT_EQ(shadow.trail(), (Strings{"=0:c<c"}));
}

TEST(MappedSeqTest, PositionsItDoesNotHaveFailBeforeAnythingChanges) {
    const auto source = List::create({1, 2});
    // Made through MappedSeq::create so that the handlers a source change would reach can be
    // called directly with positions the source never sends.
    const auto view = MappedSeq<int, int>::create(source, [](std::int32_t, int v) { return v; });
    LumTest::SeqShadow<int> shadow(view);
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"insert beyond the end", [&] { view->handleAdded(3, 9); }},
        {"insert before the start", [&] { view->handleAdded(-1, 9); }},
        {"remove at count", [&] { view->handleRemoved(2, 9); }},
        {"update at count", [&] { view->handleUpdated(2, 9, 9); }},
        {"read at count", [&] { (void)view->get(2); }},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(c.call(), ArgumentOutOfRangeException) << c.name;
        EXPECT_EQ(shadow.content(), (Ints{1, 2})) << c.name;
        // The empty trail shows that the position is checked before an event goes out, as well as
        // before the content changes.
        EXPECT_TRUE(shadow.trail().empty()) << c.name;
    }
}

TEST(MappedSeqTest, AThrowingFunctionFailsTheBuildOrTheSourceChange) {
    const auto throwsOnThree = [](int v) {
        if (v == 3) throw InvalidOperationException("three");
        return v;
    };
    // Mapping happens during the build, so the exception leaves the call to map and no view is
    // returned.
    EXPECT_THROW((void)Observable::map(List::create({1, 3}), throwsOnThree), InvalidOperationException);

    const auto source = List::create({1});
    LumTest::SeqShadow<int> shadow(Observable::map(source, throwsOnThree));
    // The function runs inside the source's add, so its exception reaches whoever changed the
    // source. By then the source already holds 3, while the view has neither stored nor reported
    // anything for it.
    EXPECT_THROW(source->add(3), InvalidOperationException);
    EXPECT_EQ(source->items(), (Ints{1, 3}));  // the source's change stands
    EXPECT_EQ(shadow.content(), (Ints{1}));
    EXPECT_TRUE(shadow.trail().empty());
}

TEST(MappedSeqTest, ASourceListenerRegisteredEarlierHearsTheChangeBeforeTheView) {
    const auto source = List::create({1});
    std::shared_ptr<Seq<int>> view;
    std::vector<std::int32_t> viewCounts;
    // The listener is registered while view is still null and captures it by reference, so the
    // source must not change before view is assigned below.
    const auto reg = Observable::onAnyChange(source, [&] { viewCounts.push_back(view->count()); });
    view = Observable::map(source, [](int v) { return v; });
    source->add(2);
    // The earlier listener runs first and still counts one element in the view, though the source
    // holds two. Code that reads a view from a source listener has to allow for this.
    EXPECT_EQ(viewCounts, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(view->count(), 2);
}

TEST(MappedSeqTest, ACursorFailsAfterTheViewChanges) {
    const auto source = List::create({1, 2});
    const auto view = Observable::map(source, [](int v) { return v; });
    const auto cursor = view->itor();
    ASSERT_TRUE(cursor->moveNext());
    // The cursor already stands on the first element. The view's content changes through the
    // source, and that is enough to make the next step throw.
    source->add(3);
    EXPECT_THROW((void)cursor->moveNext(), InvalidOperationException);
}

}  // namespace
