/*
 * Checks a pool that constructs its objects itself, up front for an initial count, and clears an
 * object when it is returned or disposed of but not when it is taken.
 */
#include <gtest/gtest.h>

#include "framework/foundation/pooling/CtorObjectPool.h"
#include "tests/foundation/pooling/PoolProbe.h"

namespace {

using LumEngine::pooling::CtorObjectPool;
using LumTest::PoolItem;

TEST(CtorObjectPoolTest, MakesTheInitialObjectsAtOnce) {
    const CtorObjectPool<PoolItem> empty;
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.generatedNum(), 0);
    const CtorObjectPool<PoolItem> five(5);
    EXPECT_EQ(five.count(), 5);
    EXPECT_EQ(five.generatedNum(), 5);
}

TEST(CtorObjectPoolTest, ClearsOnReturnAndOnDisposalButNotOnTake) {
    CtorObjectPool<PoolItem> pool(1);
    auto item = pool.pop();
    EXPECT_EQ(item->clears, 1);  // once, when the preload pushed it
    item->id = 7;
    pool.push(item);
    EXPECT_EQ(item->clears, 2);
    EXPECT_EQ(pool.pop(), item);
    EXPECT_EQ(item->clears, 2);
    pool.push(item);
    pool.flush();
    // The return adds the third clear, and flushing the idle object adds the fourth.
    EXPECT_EQ(item->clears, 4);
    EXPECT_EQ(pool.generatedNum(), 0);
}

}  // namespace
