/*
 * Checks two windows on a source list, one over its first elements and one over its last, each up
 * to a given amount. The same edits run against both, and their content is compared with slices
 * cut directly from the source. The right window gets its own event-order test, because its
 * position depends on the source's length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableWindowOps.h"
#include "framework/observable/TakeLeft.h"
#include "framework/observable/TakeRight.h"
#include "tests/observable/SourceChanges.h"
#include "tests/observable/WindowLog.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using Names = MutableSeq<std::string>;

// The clamp keeps the iterator in range: {1} with n = 3 gives {1}, and n = 0 gives an empty list.
Ints head(const Ints& items, std::size_t n) { return Ints(items.begin(), items.begin() + std::min(n, items.size())); }
Ints tail(const Ints& items, std::size_t n) { return Ints(items.end() - std::min(n, items.size()), items.end()); }

TEST(TakeLeftRightTest, FollowEveryKindOfSourceChangeSinglyAndInOneBatch) {
    for (const auto& c : LumTest::everyKindOfSourceChange()) {
        for (const std::int32_t amount : {0, 3}) {
            for (const bool inBulk : {false, true}) {
                const std::string label = std::string(c.name) + " " + std::to_string(amount) + (inBulk ? " in bulk" : "");
                const auto source = MutableSeq<int>::create(c.before);
                LumTest::SeqShadow<int> left(Observable::takeLeft(source, amount));
                LumTest::SeqShadow<int> right(Observable::takeRight(source, amount));
                if (inBulk) {
                    source->bulk([&] { c.change(*source); });
                } else {
                    c.change(*source);
                }
                const auto n = static_cast<std::size_t>(amount);
                EXPECT_EQ(left.content(), head(source->items(), n)) << label;
                EXPECT_EQ(left.mirror(), left.content()) << label;
                EXPECT_EQ(right.content(), tail(source->items(), n)) << label;
                EXPECT_EQ(right.mirror(), right.content()) << label;
                // Batches are counted just in bulk, since a single edit may open one too: the
                // right window's rebuild after an add is itself a batch. An amount of 0 must still
                // pass on the batch.
                if (inBulk) {
                    EXPECT_EQ(left.batches(), 1) << label;
                    EXPECT_EQ(right.batches(), 1) << label;
                }
            }
        }
    }
}

// The range runs from 2 up to but not including 4, so the window is c, d. Adding e empties it from
// the front, then fills it with d, e; d is removed and added again although it stays.
TEST(TakeLeftRightTest, TakeRightRebuildsAfterEveryChange) {
    const auto source = Names::create({"a", "b", "c", "d"});
    const auto right = TakeRight<std::string>::create(source, 2);
    LumTest::WindowLog<std::string> log(*right, *right);
    EXPECT_EQ(right->range(), IndexRange(2, 4));
    source->add("e");
    EXPECT_EQ(log.trail, (Strings{"[", "-0:c", "-0:d", "+0:d", "+1:e", "]", "range", "max"}));
    log.trail.clear();
    // The source becomes b, c, d, e and the range returns to 2 and 4. The window still shows d, e,
    // yet both are removed and added again.
    source->bulk([&] { source->removeAt(0); });
    // The rebuild joins the one batch; its range event comes before it.
    EXPECT_EQ(log.trail, (Strings{"range", "max", "[", "-0:d", "-0:e", "+0:d", "+1:e", "]"}));
}

// The sources are empty, so the amount itself is rejected when the window is created, before any
// element matters.
TEST(TakeLeftRightTest, RejectNegativeAmounts) {
    EXPECT_THROW((void)Observable::takeLeft(Names::create(), -1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)Observable::takeRight(Names::create(), -1), ArgumentOutOfRangeException);
}

}  // namespace
