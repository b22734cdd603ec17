#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pooling/MonitoredCtorObjectPool.h"
#include "tests/foundation/pooling/PoolProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using LumEngine::pooling::MonitoredCtorObjectPool;
using LumTest::MonitoredItem;
using Lines = std::vector<std::string>;

const std::string alreadyIn = "Error! Object is already in pool! LumTest.MonitoredItem";
const std::string notIn = "Error! Object is not in pool! LumTest.MonitoredItem";

TEST(MonitoredCtorObjectPoolTest, DoubleReturnIsLoggedAtTheSecondPushAndStillStored) {
    MonitoredCtorObjectPool<MonitoredItem> pool;
    const LumTest::LogCapture logs;
    auto item = pool.pop();
    EXPECT_FALSE(item->inPool());
    pool.push(item);
    EXPECT_TRUE(logs.errors().empty());
    EXPECT_TRUE(item->inPool());
    pool.push(item);
    EXPECT_EQ(logs.errors(), (Lines{alreadyIn}));
    EXPECT_EQ(pool.count(), 2);
}

TEST(MonitoredCtorObjectPoolTest, ObjectMadeOutsideIsTakenInSilently) {
    MonitoredCtorObjectPool<MonitoredItem> pool;
    const LumTest::LogCapture logs;
    auto stranger = std::make_shared<MonitoredItem>();
    pool.push(stranger);
    EXPECT_TRUE(stranger->inPool());
    EXPECT_EQ(stranger->clears, 1);
    EXPECT_EQ(pool.pop(), stranger);
    EXPECT_FALSE(stranger->inPool());
    EXPECT_TRUE(logs.errors().empty());
}

TEST(MonitoredCtorObjectPoolTest, TakingAnIdleObjectMarkedOutIsLoggedAndHandedOut) {
    MonitoredCtorObjectPool<MonitoredItem> pool;
    auto item = pool.pop();
    pool.push(item);
    item->setInPool(false);  // someone else's doing
    const LumTest::LogCapture logs;
    EXPECT_EQ(pool.pop(), item);
    EXPECT_EQ(logs.errors(), (Lines{notIn}));
}

TEST(MonitoredCtorObjectPoolTest, PreloadedObjectsAreInThePoolWithoutReports) {
    const LumTest::LogCapture logs;
    MonitoredCtorObjectPool<MonitoredItem> pool(3);
    pool.preload(4);
    EXPECT_EQ(pool.count(), 4);
    auto item = pool.pop();
    EXPECT_FALSE(item->inPool());
    pool.push(item);
    EXPECT_TRUE(logs.errors().empty());
}

}  // namespace
