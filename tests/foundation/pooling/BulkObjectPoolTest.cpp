/*
 * Follows objects through a pool with a bulk mode, using a probe that logs each create, activate,
 * deactivate and dispose with the item's number. Between beginBulkOp and finishBulkOp, returned
 * objects wait aside without being deactivated and are handed out again before the main pool is
 * asked. Finishing moves the waiting ones into the main pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/pooling/BulkObjectPool.h"
#include "tests/foundation/pooling/PoolProbe.h"

namespace {

using LumEngine::pooling::BulkObjectPool;
using LumTest::PoolItem;
using Events = std::vector<std::string>;

class BulkObjectPoolTest : public ::testing::Test {
protected:
    LumTest::PoolProbe probe;
    BulkObjectPool<PoolItem> pool{probe.create(), probe.record("deactivate"), probe.record("activate"),
                                  probe.record("dispose"), 0};
};

TEST_F(BulkObjectPoolTest, ReturnsDuringABulkOperationWaitAndComeBackFirst) {
    auto a = pool.pop();
    auto b = pool.pop();
    pool.push(b);  // idle in the main pool, deactivated
    probe.events.clear();

    pool.beginBulkOp();
    pool.push(a);
    EXPECT_TRUE(probe.events.empty());  // not deactivated
    EXPECT_EQ(pool.pop(), a);
    EXPECT_EQ(probe.events, (Events{"activate 1"}));
    probe.events.clear();
    EXPECT_EQ(pool.pop(), b);  // none waiting: taken from the main pool, activated by both
    EXPECT_EQ(probe.events, (Events{"activate 2", "activate 2"}));
    pool.push(a);
    pool.push(b);
    probe.events.clear();

    pool.finishBulkOp();
    // Waiting objects move over last returned first, b and then a, each activated before the main
    // pool deactivates it. That leaves a on top for the next pop.
    EXPECT_EQ(probe.events, (Events{"activate 2", "deactivate 2", "activate 1", "deactivate 1"}));
    probe.events.clear();
    EXPECT_EQ(pool.pop(), a);  // now from the main pool
    EXPECT_EQ(probe.events, (Events{"activate 1"}));
}

TEST_F(BulkObjectPoolTest, PreloadFillsTheMainPoolAndDisposeEndsThePool) {
    pool.preload(2);
    EXPECT_EQ(probe.events, (Events{"create 1", "deactivate 1", "create 2", "deactivate 2"}));
    probe.events.clear();
    pool.dispose();
    // The idle objects are disposed from the top, so the last one preloaded goes first.
    EXPECT_EQ(probe.events, (Events{"dispose 2", "dispose 1"}));
    EXPECT_THROW((void)pool.pop(), LumEngine::InvalidOperationException);
}

}  // namespace
