/*
 * Exercises a counter that wraps within 0 to size - 1, and a list that walks its items with the
 * same wrap-around. The list keeps one current position, which nextItem, inc and reset move and
 * currentItem and currentIdx read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/datastructure/CircularInt.h"
#include "framework/foundation/datastructure/CircularList.h"

namespace {

using LumEngine::ArgumentOutOfRangeException;
using LumEngine::IndexOutOfRangeException;
using LumEngine::datastructure::CircularInt;
using LumEngine::datastructure::CircularList;

struct StepCase {
    std::int32_t size;
    bool forward;
    std::vector<std::int32_t> positions;  // after each step from 0
};

TEST(CircularIntTest, StepsWrapAtBothEnds) {
    // With size 3, dec from 0 gives 2, 1, 0 and then 2 again. Size 1 can only stay on 0, and size
    // 0, which has no real position, stays there too rather than failing.
    const StepCase cases[] = {
        {3, true, {1, 2, 0, 1}}, {3, false, {2, 1, 0, 2}}, {1, true, {0, 0}},
        {1, false, {0, 0}},      {0, true, {0, 0}},        {0, false, {0, 0}},
    };
    for (const StepCase& c : cases) {
        CircularInt counter(c.size);
        std::vector<std::int32_t> seen;
        for (std::size_t i = 0; i < c.positions.size(); ++i)
            seen.push_back(c.forward ? counter.inc() : counter.dec());
        EXPECT_EQ(seen, c.positions) << "size " << c.size << (c.forward ? " inc" : " dec");
    }
}

TEST(CircularIntTest, OperatorsChangeTheCounterInPlace) {
    CircularInt counter(4);
    // Equal addresses prove that prefix ++ returns the counter itself and not a copy. This line
    // also makes the first of the two steps that lead to the text 2 below.
    EXPECT_EQ(&++counter, &counter);
    ++counter;
    EXPECT_EQ(LumEngine::toText(counter), "2");
    --counter;
    EXPECT_EQ(static_cast<std::int32_t>(counter), 1);
    counter.reset();
    EXPECT_EQ(static_cast<std::int32_t>(counter), 0);
    EXPECT_THROW(CircularInt(-1), ArgumentOutOfRangeException);
}

TEST(CircularListTest, WalksRoundItsItems) {
    CircularList<std::string> list({"a", "b", "c"});
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentItem(), "a");
    // nextItem moves first and then reads, so a is skipped here and returns only after the wrap
    // from index 2.
    EXPECT_EQ(list.nextItem(), "b");
    EXPECT_EQ(list.nextItem(), "c");
    EXPECT_EQ(list.currentIdx(), 2);
    EXPECT_EQ(list.nextItem(), "a");
    EXPECT_EQ(list.currentIdx(), 0);
    list.inc();
    EXPECT_EQ(list.currentItem(), "b");
    list.reset();
    EXPECT_EQ(list.currentItem(), "a");
    EXPECT_EQ(list.currentIdx(), 0);
}

TEST(CircularListTest, AnEmptyListHasNoItem) {
    CircularList<int> list({});
    EXPECT_EQ(list.count(), 0);
    // Building the list without items succeeds; the failure comes on the first read.
    EXPECT_THROW((void)list.currentItem(), IndexOutOfRangeException);
    EXPECT_THROW((void)list.nextItem(), IndexOutOfRangeException);
}

}  // namespace
