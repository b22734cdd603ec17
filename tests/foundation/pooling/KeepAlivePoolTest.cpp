/*
 * Shows that a pool can own the objects it has handed out, so they live on until flush or dispose
 * even if the taker drops them. Weak pointers watch the objects without keeping them alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/foundation/pooling/KeepAlivePool.h"
#include "tests/foundation/pooling/PoolProbe.h"

namespace {

using LumEngine::pooling::KeepAlivePool;
using LumTest::PoolItem;

[[nodiscard]] KeepAlivePool<PoolItem>::CreateFn makeItem() {
    return [] { return std::make_shared<PoolItem>(); };
}

TEST(KeepAlivePoolTest, KeepsHandedOutObjectsUntilFlush) {
    KeepAlivePool<PoolItem> pool(makeItem());
    // The returned shared pointer is a temporary that dies with this statement, so from here on
    // only the pool can keep the object.
    std::weak_ptr<PoolItem> taken = pool.pop();  // the taker drops it at once
    EXPECT_FALSE(taken.expired());
    pool.flush();
    EXPECT_TRUE(taken.expired());
}

TEST(KeepAlivePoolTest, KeepsTheInitialObjectsToo) {
    KeepAlivePool<PoolItem> pool(makeItem(), [](PoolItem&) {}, 2);
    std::vector<std::weak_ptr<PoolItem>> taken{pool.pop(), pool.pop()};
    EXPECT_EQ(pool.generatedNum(), 2);
    for (const auto& item : taken) EXPECT_FALSE(item.expired());
    pool.dispose();
    for (const auto& item : taken) EXPECT_TRUE(item.expired());
    EXPECT_EQ(pool.generatedNum(), -1);
}

TEST(KeepAlivePoolTest, RunsItsCallbacksLikeAnObjectPool) {
    LumTest::PoolProbe probe;
    KeepAlivePool<PoolItem> pool(probe.create(), probe.record("deactivate"), probe.record("activate"),
                                 probe.record("dispose"), 1);
    // The preloaded object is taken and returned, which activates and then deactivates it; flush
    // disposes of it once, although the pool also tracks it as handed out.
    pool.push(pool.pop());
    pool.flush();
    EXPECT_EQ(probe.events,
              (std::vector<std::string>{"create 1", "deactivate 1", "activate 1", "deactivate 1", "dispose 1"}));
}

}  // namespace
