#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/pooling/ObjectPool.h"
#include "tests/foundation/pooling/PoolProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using LumEngine::InvalidOperationException;
using LumEngine::pooling::IObjectPool;
using LumEngine::pooling::ObjectPool;
using LumEngine::pooling::PoolObjectRef;
using LumTest::DerivedPoolItem;
using LumTest::PoolItem;
using Events = std::vector<std::string>;

class ObjectPoolTest : public ::testing::Test {
protected:
    [[nodiscard]] std::unique_ptr<ObjectPool<PoolItem>> makePool(std::int32_t initSize = 0) {
        return std::make_unique<ObjectPool<PoolItem>>(probe.create(), probe.record("deactivate"),
                                                      probe.record("activate"), probe.record("dispose"), initSize);
    }

    LumTest::PoolProbe probe;
};

TEST_F(ObjectPoolTest, PopOnEmptyPoolMakesCountsAndActivatesOne) {
    auto pool = makePool();
    const auto item = pool->pop();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(pool->generatedNum(), 1);
    EXPECT_EQ(pool->count(), 0);
    EXPECT_EQ(probe.events, (Events{"create 1", "activate 1"}));
}

TEST_F(ObjectPoolTest, LastPushedIsFirstPoppedWithoutMakingMore) {
    auto pool = makePool();
    auto first = pool->pop();
    auto second = pool->pop();
    pool->push(first);
    pool->push(second);
    probe.events.clear();
    EXPECT_EQ(pool->pop(), second);
    EXPECT_EQ(pool->pop(), first);
    EXPECT_EQ(pool->generatedNum(), 2);
    EXPECT_EQ(probe.events, (Events{"activate 2", "activate 1"}));
}

struct UntypedPushCase {
    const char* name;
    PoolObjectRef (*make)();
    bool stored;
};

TEST_F(ObjectPoolTest, UntypedPushTakesOnlyObjectsOfTheElementType) {
    const UntypedPushCase cases[] = {
        {"null", [] { return PoolObjectRef(); }, false},
        {"another type", [] { return PoolObjectRef(std::make_shared<std::string>("x")); }, false},
        {"another pool object type", [] { return PoolObjectRef(std::make_shared<LumTest::MonitoredItem>()); }, false},
        {"the element type", [] { return PoolObjectRef(std::make_shared<PoolItem>()); }, true},
        {"a derived type", [] { return PoolObjectRef(std::make_shared<DerivedPoolItem>()); }, true},
        {"seen through its interface",
         [] { return PoolObjectRef(std::shared_ptr<LumEngine::pooling::IPoolObject>(std::make_shared<PoolItem>())); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pool = makePool();
        IObjectPool<>& untyped = *pool;
        untyped.pushUnsafe(c.make());
        EXPECT_EQ(pool->count(), c.stored ? 1 : 0);
        EXPECT_EQ(probe.events.size(), c.stored ? 1u : 0u);  // the deactivate callback only
        probe.events.clear();
    }
}

TEST_F(ObjectPoolTest, UntypedPopHandsOutTheElementType) {
    auto pool = makePool();
    const PoolObjectRef taken = static_cast<IObjectPool<>&>(*pool).popUnsafe();
    ASSERT_NE(taken.as<PoolItem>(), nullptr);
    EXPECT_EQ(taken.as<std::string>(), nullptr);
    EXPECT_EQ(pool->generatedNum(), 1);
}

TEST_F(ObjectPoolTest, PushOfNullCallsNothing) {
    auto pool = makePool();
    pool->push(nullptr);
    EXPECT_EQ(pool->count(), 0);
    EXPECT_TRUE(probe.events.empty());
}

TEST_F(ObjectPoolTest, ThrowingDeactivateIsLoggedAndDropsTheObject) {
    ObjectPool<PoolItem> pool(
        probe.create(), [](PoolItem&) { throw InvalidOperationException("cannot park"); }, probe.record("activate"),
        probe.record("dispose"), 0);
    const LumTest::LogCapture logs;
    pool.push(pool.pop());
    EXPECT_EQ(pool.count(), 0);
    EXPECT_EQ(logs.exceptions(), (std::vector<std::string>{"cannot park"}));
}

struct PreloadCase {
    std::int32_t takenBefore;
    std::int32_t size;
    std::int32_t idle;
    std::int32_t made;
};

// The target counts every object made, handed out or idle.
TEST_F(ObjectPoolTest, PreloadFillsUpToTheMadeCount) {
    const PreloadCase cases[] = {
        {0, 5, 5, 5},
        {3, 5, 2, 5},
        {5, 3, 0, 5},
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "taken " << c.takenBefore << ", preload " << c.size);
        LumTest::PoolProbe local;
        ObjectPool<PoolItem> pool(local.create(), local.record("deactivate"), local.record("activate"),
                                  local.record("dispose"), 0);
        std::vector<std::shared_ptr<PoolItem>> out;
        for (std::int32_t i = 0; i < c.takenBefore; ++i) out.push_back(pool.pop());
        pool.preload(c.size);
        EXPECT_EQ(pool.count(), c.idle);
        EXPECT_EQ(pool.generatedNum(), std::max(c.takenBefore, c.size));
        EXPECT_EQ(local.made, c.made);
    }
}

TEST_F(ObjectPoolTest, PreloadRunsTheCustomActionBeforeEachPushAndRepeatsNothing) {
    auto pool = makePool();
    pool->preload(2, probe.record("custom"));
    EXPECT_EQ(probe.events, (Events{"create 1", "custom 1", "deactivate 1", "create 2", "custom 2", "deactivate 2"}));
    probe.events.clear();
    pool->preload(2);
    pool->preload(1);
    EXPECT_TRUE(probe.events.empty());
    EXPECT_EQ(pool->count(), 2);
}

TEST_F(ObjectPoolTest, ConstructorWithInitialSizePreloads) {
    const auto pool = makePool(3);
    EXPECT_EQ(pool->count(), 3);
    EXPECT_EQ(pool->generatedNum(), 3);
}

TEST_F(ObjectPoolTest, FlushDisposesIdleObjectsNewestFirstAndForgetsTheMadeCount) {
    auto pool = makePool(3);
    const auto out = pool->pop();  // item 3 stays out
    probe.events.clear();
    pool->flush();
    EXPECT_EQ(probe.events, (Events{"dispose 2", "dispose 1"}));
    EXPECT_EQ(pool->count(), 0);
    EXPECT_EQ(pool->generatedNum(), 0);
    pool->preload(2);  // makes 2 new objects whatever is handed out
    EXPECT_EQ(pool->count(), 2);
    EXPECT_EQ(probe.made, 5);
}

TEST_F(ObjectPoolTest, FlushStopsAtAThrowingDisposeCallback) {
    ObjectPool<PoolItem> pool(
        probe.create(),
        [](PoolItem& item) {
            if (item.id == 2) throw InvalidOperationException("stuck");
        },
        3);
    EXPECT_THROW(pool.flush(), InvalidOperationException);
    EXPECT_EQ(pool.count(), 1);  // item 3 left, item 2 was taken off before it failed
    EXPECT_EQ(pool.generatedNum(), 3);
    EXPECT_EQ(pool.pop()->id, 1);
}

TEST_F(ObjectPoolTest, DisposeReleasesEverythingAndLeavesAnUnusablePool) {
    auto pool = makePool(2);
    std::weak_ptr<PoolItem> idle;
    {
        auto item = pool->pop();
        idle = item;
        pool->push(std::move(item));
    }
    probe.events.clear();
    pool->dispose();
    EXPECT_EQ(probe.events, (Events{"dispose 2", "dispose 1"}));
    EXPECT_EQ(pool->generatedNum(), -1);
    EXPECT_EQ(pool->count(), 0);
    EXPECT_TRUE(idle.expired());
    EXPECT_THROW((void)pool->pop(), InvalidOperationException);
    const LumTest::LogCapture logs;
    pool->push(std::make_shared<PoolItem>());  // no callback any more: logged, dropped
    EXPECT_EQ(pool->count(), 0);
    EXPECT_EQ(logs.exceptions().size(), 1u);
}

TEST_F(ObjectPoolTest, DisposeThatThrowsKeepsThePool) {
    bool failing = true;
    ObjectPool<PoolItem> pool(
        probe.create(),
        [&failing](PoolItem&) {
            if (failing) throw InvalidOperationException("stuck");
        },
        2);
    EXPECT_THROW(pool.dispose(), InvalidOperationException);
    EXPECT_EQ(pool.count(), 2);
    EXPECT_EQ(pool.generatedNum(), 2);
    failing = false;
    const auto item = pool.pop();
    ASSERT_NE(item, nullptr);
}

TEST_F(ObjectPoolTest, ThrowingActivateAfterACreationStaysCounted) {
    ObjectPool<PoolItem> pool(
        probe.create(), probe.record("deactivate"), [](PoolItem&) { throw InvalidOperationException("no"); },
        probe.record("dispose"), 0);
    EXPECT_THROW((void)pool.pop(), InvalidOperationException);
    EXPECT_EQ(pool.generatedNum(), 1);
}

TEST_F(ObjectPoolTest, CreateFunctionThatYieldsNullIsAnError) {
    ObjectPool<PoolItem> pool([] { return std::shared_ptr<PoolItem>(); });
    EXPECT_THROW((void)pool.pop(), InvalidOperationException);
    EXPECT_THROW(pool.preload(1), InvalidOperationException);
    EXPECT_EQ(pool.count(), 0);
}

// A scene-style pool whose objects learn their pool while it is still being
// constructed and give themselves back through the untyped interface.
class HomingPool : public ObjectPool<PoolItem> {
public:
    explicit HomingPool(std::int32_t initSize) {
        createFn = [this] {
            auto item = std::make_shared<PoolItem>();
            item->home = weakRef();
            return item;
        };
        deactivateFn = activateFn = onPoolDispose = nothing();
        preload(initSize);
    }
};

void recycle(const std::shared_ptr<PoolItem>& item) {
    if (auto pool = item->home.lock()) pool->pushUnsafe(item);
}

TEST_F(ObjectPoolTest, PooledObjectReturnsItselfThroughItsWeakLink) {
    std::shared_ptr<PoolItem> out;
    {
        HomingPool pool(2);
        out = pool.pop();
        EXPECT_EQ(out->home.lock().get(), static_cast<IObjectPool<>*>(&pool));
        recycle(out);
        EXPECT_EQ(pool.count(), 2);
        out = pool.pop();
    }
    EXPECT_TRUE(out->home.expired());  // the pool is gone; the object does not keep it
    recycle(out);                      // and returning to it is harmless
}

#ifndef NDEBUG
TEST(ObjectPoolDeathTest, DebugBuildCatchesADoublePush) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ObjectPool<PoolItem> pool([] { return std::make_shared<PoolItem>(); });
            auto item = pool.pop();
            pool.push(item);
            pool.push(item);
        },
        "pushed to its pool twice");
}
#endif

}  // namespace
