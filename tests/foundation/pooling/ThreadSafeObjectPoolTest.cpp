#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/pooling/ThreadSafeObjectPool.h"
#include "tests/foundation/pooling/PoolProbe.h"

namespace {

using LumEngine::pooling::ThreadSafeObjectPool;
using LumTest::PoolItem;
using Events = std::vector<std::string>;

struct ConstructorCase {
    const char* name;
    std::unique_ptr<ThreadSafeObjectPool<PoolItem>> (*make)(LumTest::PoolProbe&);
    Events events;  // of a pop, a push and a flush on a pool of one
};

TEST(ThreadSafeObjectPoolTest, EachConstructorInstallsItsCallbacksAndTheRestDoNothing) {
    using Pool = ThreadSafeObjectPool<PoolItem>;
    const ConstructorCase cases[] = {
        {"generator, size", [](LumTest::PoolProbe& p) { return std::make_unique<Pool>(p.create(), 1); }, {"create 1"}},
        {"dispose",
         [](LumTest::PoolProbe& p) { return std::make_unique<Pool>(p.create(), p.record("dispose"), 1); },
         {"create 1", "dispose 1"}},
        {"activate, dispose",
         [](LumTest::PoolProbe& p) {
             return std::make_unique<Pool>(p.create(), p.record("activate"), p.record("dispose"), 1);
         },
         {"create 1", "activate 1", "dispose 1"}},
        {"all",
         [](LumTest::PoolProbe& p) {
             return std::make_unique<Pool>(p.create(), p.record("deactivate"), p.record("activate"),
                                           p.record("dispose"), 1);
         },
         {"create 1", "deactivate 1", "activate 1", "deactivate 1", "dispose 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LumTest::PoolProbe probe;
        auto pool = c.make(probe);
        pool->push(pool->pop());
        pool->flush();
        EXPECT_EQ(probe.events, c.events);
    }
}

TEST(ThreadSafeObjectPoolTest, ACallbackMayUseTheSamePool) {
    std::unique_ptr<ThreadSafeObjectPool<PoolItem>> pool;
    pool = std::make_unique<ThreadSafeObjectPool<PoolItem>>(
        [] { return std::make_shared<PoolItem>(); },
        [&pool](PoolItem& item) {
            if (item.id != 0) return;
            auto other = std::make_shared<PoolItem>();
            other->id = 1;
            pool->push(other);
        },
        [](PoolItem&) {}, [](PoolItem&) {}, 0);
    pool->push(std::make_shared<PoolItem>());
    EXPECT_EQ(pool->count(), 2);
}

TEST(ThreadSafeObjectPoolTest, ConcurrentTakesAndReturnsNeverShareAnObject) {
    ThreadSafeObjectPool<PoolItem> pool([] { return std::make_shared<PoolItem>(); }, 2);
    constexpr int threads = 4;
    constexpr int rounds = 2000;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&pool, t] {
            for (int i = 0; i < rounds; ++i) {
                auto item = pool.pop();
                item->id = t;  // a shared object would be a data race here
                pool.push(std::move(item));
            }
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(pool.count(), pool.generatedNum());
    EXPECT_LE(pool.generatedNum(), threads + 2);
    std::set<PoolItem*> distinct;
    while (pool.count() > 0) distinct.insert(pool.pop().get());
    EXPECT_EQ(static_cast<int>(distinct.size()), pool.generatedNum());
}

}  // namespace
