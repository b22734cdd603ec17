/*
 * Checks that a handler forwards changes at once outside a bulk, and that inside one it holds them
 * back until the end. beginBulkOp names the list the changes apply to; finishBulkOp applies them
 * to that list and reports the net result. A begin needs its finish before the next begin, and
 * breaking that pairing throws InvalidOperationException. The handler under test writes its
 * reports as text into a trail, so order, positions and values are compared as strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/BulkableChangeHandler.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;

// A handler whose procedures write "+i:v", "-i:v", "=i:new<old".
struct Recorded {
    Strings trail;
    std::function<void(const std::string&)> hook;
    // The lambdas capture this, so they write to the trail of the object they were built in;
    // copying or moving a Recorded would not redirect them.
    BulkableChangeHandler<std::string> handler{
        [this](std::int32_t i, const std::string& v) { record("+" + std::to_string(i) + ":" + v); },
        [this](std::int32_t i, const std::string& v) { record("-" + std::to_string(i) + ":" + v); },
        [this](std::int32_t i, const std::string& v, const std::string& old) {
            record("=" + std::to_string(i) + ":" + v + "<" + old);
        }};

    void record(const std::string& entry) {
        trail.push_back(entry);
        // The entry is stored before the hook runs, so a report whose hook throws still shows in
        // the trail.
        if (hook) hook(entry);
    }
};

TEST(BulkableChangeHandlerTest, ForwardsEachChangeAtOnceOutsideABulk) {
    Recorded r;
    r.handler.onAdd(0, "a");
    r.handler.onRemove(3, "b");
    r.handler.onUpdate(1, "c", "d");
    EXPECT_EQ(r.trail, (Strings{"+0:a", "-3:b", "=1:c<d"}));
}

TEST(BulkableChangeHandlerTest, ReportsTheNetChangesOfABulkAtItsEnd) {
    const struct {
        const char* name;
        Strings before;
        std::function<void(IChangeHandler<std::int32_t, std::string>&)> changes;
        Strings reports;
        Strings after;
    } cases[] = {
        {"changes of three kinds", {"a", "b", "c"},
         [](auto& h) {
             // [a, b, c] becomes [a, b, c, d], then [b, c, d], then [x, c, d]. The addition made
             // at 3 is reported last and at 2, because the removal of a has moved it.
             h.onAdd(3, "d");
             h.onRemove(0, "a");
             h.onUpdate(0, "x", "b");
         },
         {"-0:a", "=0:x<b", "+2:d"}, {"x", "c", "d"}},
        {"an addition removed again", {"a"},
         [](auto& h) {
             h.onAdd(0, "z");
             h.onRemove(0, "z");
         },
         {}, {"a"}},
        {"removed values come from the list", {"a", "b"}, [](auto& h) { h.onRemove(1, "stale"); }, {"-1:b"}, {"a"}},
        {"an empty bulk", {"a"}, [](auto&) {}, {}, {"a"}},
    };
    for (const auto& c : cases) {
        Recorded r;
        Strings current = c.before;
        r.handler.beginBulkOp(current);
        c.changes(r.handler);
        EXPECT_TRUE(r.trail.empty()) << c.name;
        EXPECT_EQ(current, c.before) << c.name;
        r.handler.finishBulkOp();
        EXPECT_EQ(r.trail, c.reports) << c.name;
        EXPECT_EQ(current, c.after) << c.name;
    }
}

TEST(BulkableChangeHandlerTest, BulksDoNotOverlap) {
    Recorded r;
    EXPECT_THROW(r.handler.finishBulkOp(), InvalidOperationException);
    Strings current{"a"};
    Strings other{"z"};
    r.handler.beginBulkOp(current);
    r.handler.onAdd(1, "b");
    // The refused begin neither ends the open bulk nor swaps its list: c still lands at 2 in
    // current, and other keeps its z.
    EXPECT_THROW(r.handler.beginBulkOp(other), InvalidOperationException);
    r.handler.onAdd(2, "c");
    r.handler.finishBulkOp();
    EXPECT_EQ(r.trail, (Strings{"+1:b", "+2:c"}));
    EXPECT_EQ(current, (Strings{"a", "b", "c"}));
    EXPECT_EQ(other, (Strings{"z"}));
    EXPECT_THROW(r.handler.finishBulkOp(), InvalidOperationException);

    // One bulk after another, each against its own list.
    r.handler.beginBulkOp(other);
    r.handler.onUpdate(0, "y", "z");
    r.handler.finishBulkOp();
    EXPECT_EQ(other, (Strings{"y"}));
}

TEST(BulkableChangeHandlerTest, AFailingProcedureLeavesTheHandlerIdleAndTheListWhollyChanged) {
    LumTest::LogCapture log;
    Recorded r;
    r.hook = [](const std::string& entry) {
        if (entry == "-0:a") throw InvalidOperationException("remove failed");
    };
    Strings current{"a", "b"};
    r.handler.beginBulkOp(current);
    r.handler.onRemove(0, "a");
    r.handler.onAdd(1, "c");
    // The throw at the first report does not stop the second: +1:c still goes out and the list is
    // complete before the exception leaves finishBulkOp.
    EXPECT_THROW(r.handler.finishBulkOp(), InvalidOperationException);
    EXPECT_EQ(r.trail, (Strings{"-0:a", "+1:c"}));
    EXPECT_EQ(current, (Strings{"b", "c"}));
    EXPECT_EQ(log.exceptions(), (Strings{"remove failed"}));

    r.trail.clear();
    // A change forwarded at once shows that the failed finish left no bulk open.
    r.handler.onAdd(0, "direct");
    EXPECT_EQ(r.trail, (Strings{"+0:direct"}));
}

}  // namespace
