#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/pooling/ListPool.h"
#include "framework/foundation/pooling/ListPoolExtension.h"

namespace {

using LumEngine::pooling::ListPool;
using LumEngine::pooling::ListPoolExtension;
using Pool = ListPool<std::int32_t>;
using List = Pool::List;

class ListPoolTest : public ::testing::Test {
protected:
    void SetUp() override { Pool::Clear(); }
    void TearDown() override { Pool::Clear(); }

    // Releases a list of exactly this capacity and returns its identity.
    static const std::vector<std::int32_t>* releaseWithCapacity(std::size_t capacity) {
        auto list = std::make_unique<std::vector<std::int32_t>>();
        list->reserve(capacity);
        const auto* id = list.get();
        Pool::Release(std::move(list));
        return id;
    }

    // Claims every idle list, most recently released first.
    static std::vector<const std::vector<std::int32_t>*> drain() {
        std::vector<const std::vector<std::int32_t>*> order;
        std::vector<List> held;
        while (Pool::GetSize() > 0) {
            held.push_back(Pool::Claim());
            order.push_back(held.back().get());
        }
        return order;
    }
};

TEST_F(ListPoolTest, ClaimOnAnEmptyPoolMakesANewEmptyList) {
    const List list = Pool::Claim();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(Pool::GetSize(), 0);
    EXPECT_GE(Pool::Claim(12)->capacity(), 12u);
}

TEST_F(ListPoolTest, ReleaseEmptiesTheListAndKeepsItsCapacity) {
    List list = Pool::Claim();
    list->assign({1, 2, 3, 4, 5});
    const auto capacity = list->capacity();
    const auto* id = list.get();
    Pool::Release(std::move(list));
    EXPECT_EQ(Pool::GetSize(), 1);
    const List again = Pool::Claim();
    EXPECT_EQ(again.get(), id);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->capacity(), capacity);
}

TEST_F(ListPoolTest, ClaimWithCapacityTakesTheNewestThatFitsAndKeepsTheOrder) {
    const auto* a = releaseWithCapacity(4);
    const auto* b = releaseWithCapacity(16);
    const auto* c = releaseWithCapacity(4);
    EXPECT_EQ(Pool::Claim(10).get(), b);
    EXPECT_EQ(drain(), (std::vector{c, a}));
}

TEST_F(ListPoolTest, ClaimWithCapacityLooksAtEightListsAndGrowsTheEighth) {
    const auto* big = releaseWithCapacity(64);
    std::vector<const std::vector<std::int32_t>*> small;
    for (int i = 0; i < 10; ++i) small.push_back(releaseWithCapacity(4));
    const List grown = Pool::Claim(32);
    EXPECT_EQ(grown.get(), small[2]);  // the 8th from the end
    EXPECT_GE(grown->capacity(), 32u);
    // The former last list took its place; the big one was never looked at.
    EXPECT_EQ(drain(), (std::vector{small[8], small[7], small[6], small[5], small[4], small[3], small[9], small[1],
                                    small[0], big}));
}

TEST_F(ListPoolTest, ClaimWithCapacityGrowsTheOldestOfFewerThanEight) {
    const auto* first = releaseWithCapacity(2);
    const auto* second = releaseWithCapacity(2);
    const List grown = Pool::Claim(8);
    EXPECT_EQ(grown.get(), first);
    EXPECT_GE(grown->capacity(), 8u);
    EXPECT_EQ(drain(), (std::vector{second}));
}

TEST_F(ListPoolTest, WarmupMakesSureEnoughLargeListsAreIdle) {
    Pool::Warmup(3, 10);
    EXPECT_EQ(Pool::GetSize(), 3);
    Pool::Warmup(2, 10);
    EXPECT_EQ(Pool::GetSize(), 3);
    std::vector<List> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(Pool::Claim());
        EXPECT_GE(held.back()->capacity(), 10u);
    }
}

TEST_F(ListPoolTest, BadArgumentsAreRefused) {
    EXPECT_THROW((void)Pool::Claim(-1), LumEngine::ArgumentOutOfRangeException);
    EXPECT_THROW(Pool::Warmup(-1, 4), LumEngine::ArgumentOutOfRangeException);
    EXPECT_THROW(Pool::Warmup(1, -4), LumEngine::ArgumentOutOfRangeException);
    EXPECT_THROW(Pool::Release(nullptr), LumEngine::ArgumentNullException);
    ListPoolExtension::Recycle(List());  // the null-tolerant form
    EXPECT_EQ(Pool::GetSize(), 0);
    ListPoolExtension::Recycle(Pool::Claim());
    EXPECT_EQ(Pool::GetSize(), 1);
}

TEST_F(ListPoolTest, ClearDropsTheIdleListsOfItsElementTypeOnly) {
    releaseWithCapacity(4);
    ListPool<std::string>::Release(ListPool<std::string>::Claim());
    Pool::Clear();
    EXPECT_EQ(Pool::GetSize(), 0);
    EXPECT_EQ(ListPool<std::string>::GetSize(), 1);
    ListPool<std::string>::Clear();
}

TEST_F(ListPoolTest, ConcurrentClaimsNeverShareAList) {
    constexpr int threads = 4;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < 2000; ++i) {
                List list = (i % 2 == 0) ? Pool::Claim() : Pool::Claim(8);
                list->push_back(t);
                list->push_back(t);
                EXPECT_EQ(list->size(), 2u);  // another holder would have added to it
                Pool::Release(std::move(list));
            }
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_LE(Pool::GetSize(), threads);
    EXPECT_GE(Pool::GetSize(), 1);
}

}  // namespace
