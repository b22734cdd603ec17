/*
 * Checks a list that reports its edits to a handler, either one by one or, inside aggregate, as
 * net changes once the operation ends. The recording handler starts with the same items as the
 * list and keeps a mirror beside its trail; a mirror equal to the list shows that the reports
 * alone are enough to follow it. Further tests pin what can be read during an aggregation, and
 * what happens when aggregations nest, when the operation throws, or when the handler edits the
 * list while it is being told of changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/ChangeAggregateList.h"
#include "tests/observable/RecordingHandler.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using List = ChangeAggregateList<std::string>;

// Works outside an aggregation only, since begin throws NotImplementedException while one is open.
Strings contentOf(const List& list) { return Strings(list.begin(), list.end()); }

TEST(ChangeAggregateListTest, DirectEditsChangeTheListThenReport) {
    const struct {
        const char* name;
        std::function<void(List&)> edit;
        Strings reports;
        Strings after;
    } cases[] = {
        {"insert", [](List& l) { l.insert(1, "x"); }, {"+1:x"}, {"a", "x", "b", "c"}},
        {"prepend", [](List& l) { l.prepend("x"); }, {"+0:x"}, {"x", "a", "b", "c"}},
        {"append reports the new last position", [](List& l) { l.append("x"); }, {"+3:x"}, {"a", "b", "c", "x"}},
        {"removeAt", [](List& l) { l.removeAt(1); }, {"-1:b"}, {"a", "c"}},
        {"removeFirst", [](List& l) { l.removeFirst(); }, {"-0:a"}, {"b", "c"}},
        {"removeLast twice", [](List& l) {
             // The second report says 1, not 2, because the list has two items left by then.
             l.removeLast();
             l.removeLast();
         }, {"-2:c", "-1:b"}, {"a"}},
        {"update", [](List& l) { l.update(2, "x"); }, {"=2:x<c"}, {"a", "b", "x"}},
        {"clear reports every removal at once", [](List& l) { l.clear(); }, {"-0:a", "-0:b", "-0:c"}, {}},
    };
    for (const auto& c : cases) {
        LumTest::RecordingHandler<std::string> handler({"a", "b", "c"});
        List list({"a", "b", "c"}, handler);
        c.edit(list);
        // Positions refer to the list as the earlier reports left it. That is why clear gives 0
        // three times: once a is gone b is first, and then c.
        EXPECT_EQ(handler.trail, c.reports) << c.name;
        EXPECT_EQ(contentOf(list), c.after) << c.name;
        EXPECT_EQ(handler.mirror, c.after) << c.name;
        EXPECT_EQ(list.count(), static_cast<std::int32_t>(c.after.size())) << c.name;
    }
}

TEST(ChangeAggregateListTest, DirectEditsOutsideTheListFailBeforeAnythingChanges) {
    LumTest::RecordingHandler<std::string> handler;
    List list({"a"}, handler);
    // Both lists share one handler, so a single look at its trail covers edits of either.
    List empty(Strings{}, handler);
    const struct {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"insert beyond the end", [&] { list.insert(2, "x"); }},
        {"removeAt at count", [&] { list.removeAt(1); }},
        {"update before the start", [&] { list.update(-1, "x"); }},
        {"read at count", [&] { (void)list.get(1); }},
        {"removeFirst of nothing", [&] { empty.removeFirst(); }},
        {"removeLast of nothing", [&] { empty.removeLast(); }},
        {"removeAt inside an aggregation", [&] { list.aggregate([&] { list.removeAt(1); }); }},
    };
    for (const auto& c : cases) {
        // The cases run in order on the same lists, so each relies on the ones before it having
        // changed nothing. In the last case the error passes through aggregate with its type
        // intact, and with nothing recorded there is nothing to report.
        EXPECT_THROW(c.edit(), ArgumentOutOfRangeException) << c.name;
        EXPECT_EQ(contentOf(list), (Strings{"a"})) << c.name;
        EXPECT_TRUE(handler.trail.empty()) << c.name;
    }
}

TEST(ChangeAggregateListTest, AnAggregationReportsItsNetChangesAtTheEnd) {
    LumTest::RecordingHandler<std::string> handler({"a", "b", "c"});
    List list({"a", "b", "c"}, handler);
    list.aggregate([&] {
        // [a, b, c] goes through [a, c], [a, x, c], [a, x, c, d] and [z, a, x, c, d] to [a, x, c,
        // d]. Removing b and inserting x in its place merge into one update, and z, which came and
        // went, leaves no report.
        list.removeAt(1);
        list.insert(1, "x");
        list.append("d");
        list.prepend("z");
        list.removeFirst();
        // count and indexOf answer for the pending state, while get and begin refuse to read it.
        EXPECT_EQ(list.count(), 4);
        EXPECT_EQ(list.indexOf("d"), 3);
        EXPECT_EQ(list.indexOf("z"), -1);
        // A try block is used here because the message is checked as well as the type.
        try {
            (void)list.get(0);
            ADD_FAILURE() << "read during an aggregation";
        } catch (const NotImplementedException& e) {
            EXPECT_EQ(e.message(), "not yet implemented");
        }
        EXPECT_THROW((void)list.begin(), NotImplementedException);
        EXPECT_TRUE(handler.trail.empty());
    });
    EXPECT_EQ(handler.trail, (Strings{"=1:x<b", "+3:d"}));
    EXPECT_EQ(contentOf(list), (Strings{"a", "x", "c", "d"}));
    EXPECT_EQ(handler.mirror, contentOf(list));
}

TEST(ChangeAggregateListTest, AnAggregationStartsFromTheListAsItIs) {
    LumTest::RecordingHandler<std::string> handler({"a", "b"});
    List list({"a", "b"}, handler);
    list.append("c");
    list.removeFirst();
    // The list is [b, c] at this point, not the [a, b] it was built with. Dropping c and turning b
    // into x is reported with the update first, although the removal was made first.
    list.aggregate([&] {
        list.removeAt(1);
        list.update(0, "x");
    });
    list.update(0, "y");
    list.aggregate([&] { list.clear(); });
    EXPECT_EQ(handler.trail, (Strings{"+2:c", "-0:a", "=0:x<b", "-1:c", "=0:y<x", "-0:y"}));
    EXPECT_TRUE(contentOf(list).empty());
    EXPECT_TRUE(handler.mirror.empty());
}

TEST(ChangeAggregateListTest, ANestedAggregationEndsTheOpenOne) {
    LumTest::RecordingHandler<std::string> handler({"a"});
    List list({"a"}, handler);
    list.aggregate([&] {
        list.append("b");
        list.aggregate([&] { list.append("c"); });
        EXPECT_EQ(handler.trail, (Strings{"+1:b", "+2:c"}));
        // The inner call has closed the outer aggregation too, so this append is reported
        // immediately and the end of the outer one adds nothing.
        list.append("d");
        EXPECT_EQ(handler.trail, (Strings{"+1:b", "+2:c", "+3:d"}));
    });
    EXPECT_EQ(handler.trail, (Strings{"+1:b", "+2:c", "+3:d"}));
    EXPECT_EQ(contentOf(list), (Strings{"a", "b", "c", "d"}));
}

TEST(ChangeAggregateListTest, AFailingOperationStillAppliesWhatItRecorded) {
    LumTest::RecordingHandler<std::string> handler({"a"});
    List list({"a"}, handler);
    // The exception reaches the caller, yet b was recorded before the throw and is therefore
    // applied and reported.
    EXPECT_THROW(list.aggregate([&] {
        list.append("b");
        throw InvalidOperationException("op failed");
    }),
                 InvalidOperationException);
    EXPECT_EQ(handler.trail, (Strings{"+1:b"}));
    EXPECT_EQ(contentOf(list), (Strings{"a", "b"}));
    list.append("c");  // direct again
    EXPECT_EQ(handler.trail, (Strings{"+1:b", "+2:c"}));
}

TEST(ChangeAggregateListTest, TheHandlerCannotEditTheListWhileAnAggregationIsReported) {
    LumTest::LogCapture log;
    LumTest::RecordingHandler<std::string> handler({"a"});
    List list({"a"}, handler);
    handler.hook = [&](const std::string& entry) {
        // This append is made while the aggregation's changes are being reported. It is refused:
        // "late" does not enter the list, +2:c still follows, and the error comes out of
        // aggregate.
        if (entry == "+1:b") list.append("late");
    };
    EXPECT_THROW(list.aggregate([&] {
        list.append("b");
        list.append("c");
    }),
                 InvalidOperationException);
    EXPECT_EQ(handler.trail, (Strings{"+1:b", "+2:c"}));
    EXPECT_EQ(contentOf(list), (Strings{"a", "b", "c"}));
    EXPECT_EQ(log.errors().size(), 1u);

    // Edits from the handler of a direct edit are fine.
    handler.hook = [&](const std::string& entry) {
        // A direct edit changes the list before it reports, so the removal works on [a, b, c, d].
        // Testing the entry keeps the hook from acting again on the report of its own removal.
        if (entry == "+3:d") list.removeAt(0);
    };
    list.append("d");
    EXPECT_EQ(contentOf(list), (Strings{"b", "c", "d"}));
}

}  // namespace
