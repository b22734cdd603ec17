/*
 * Checks how the factory hands out schedulers and how NextFrame uses them. A constructor function
 * has to be set first; getScheduler then calls it once and keeps the result, while makeScheduler
 * calls it for each new scheduler. The NextFrame tests work through TestSchedulerScope and its
 * ticks instead of setting a constructor themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/scheduler/NextFrame.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "tests/support/ManualScheduler.h"
#include "tests/support/TestSchedulerScope.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::scheduler;

// The factory's state is global. Resetting on both sides keeps a constructor or shared scheduler
// left by one test from reaching the next, in whichever order they run.
class SchedulerFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { SchedulerFactory::resetForTests(); }
    void TearDown() override { SchedulerFactory::resetForTests(); }
};

void expectNotReady(const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "expected an exception";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.message(), "Constructor Function is still NULL");
    }
}

TEST_F(SchedulerFactoryTest, BeforeAConstructorEverySchedulerRequestFails) {
    EXPECT_FALSE(SchedulerFactory::isReady());
    expectNotReady([] { (void)SchedulerFactory::getScheduler(); });
    expectNotReady([] { (void)SchedulerFactory::makeScheduler(); });
    // NextFrame fails at the call itself, not later on a tick.
    expectNotReady([] { (void)NextFrame::execute([] {}); });
}

TEST_F(SchedulerFactoryTest, SharedSchedulerIsMadeOnceAndMadeSchedulersAreNew) {
    int made = 0;
    SchedulerFactory::setConstructor([&]() -> std::shared_ptr<IScheduler> {
        ++made;
        return std::make_shared<LumTest::ManualScheduler>();
    });
    EXPECT_TRUE(SchedulerFactory::isReady());
    const auto shared = SchedulerFactory::getScheduler();
    EXPECT_EQ(SchedulerFactory::getScheduler(), shared);
    EXPECT_EQ(made, 1);

    const auto a = SchedulerFactory::makeScheduler();
    const auto b = SchedulerFactory::makeScheduler();
    EXPECT_NE(a, b);
    EXPECT_NE(a, shared);
    // One call for the shared scheduler plus two for a and b.
    EXPECT_EQ(made, 3);
}

TEST_F(SchedulerFactoryTest, ANewConstructorLeavesTheSharedSchedulerAlone) {
    const auto first = std::make_shared<LumTest::ManualScheduler>();
    const auto second = std::make_shared<LumTest::ManualScheduler>();
    SchedulerFactory::setConstructor([first]() -> std::shared_ptr<IScheduler> { return first; });
    EXPECT_EQ(SchedulerFactory::getScheduler(), first);
    SchedulerFactory::setConstructor([second]() -> std::shared_ptr<IScheduler> { return second; });
    // The shared scheduler was made with the first constructor and stays; the replacement affects
    // schedulers made from now on.
    EXPECT_EQ(SchedulerFactory::getScheduler(), first);
    EXPECT_EQ(SchedulerFactory::makeScheduler(), second);
}

TEST_F(SchedulerFactoryTest, AConstructorReturningNothingIsAnError) {
    // A null result is refused at the request, so neither method passes it on to its caller.
    SchedulerFactory::setConstructor([]() -> std::shared_ptr<IScheduler> { return nullptr; });
    EXPECT_THROW((void)SchedulerFactory::getScheduler(), InvalidOperationException);
    EXPECT_THROW((void)SchedulerFactory::makeScheduler(), InvalidOperationException);
}

TEST(NextFrameTest, RunsOnTheNextFrameNotTheCurrentOne) {
    LumTest::TestSchedulerScope clock;
    int runs = 0;
    NextFrame::execute([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    // A fixed tick is not a frame and leaves the request pending.
    clock.fixedTick(1.0f);
    EXPECT_EQ(runs, 0);
    clock.frameTick(0.016f);
    EXPECT_EQ(runs, 1);
    clock.frameTicks(3, 0.016f);
    EXPECT_EQ(runs, 1);
}

TEST(NextFrameTest, ScheduledFromAFrameCallbackItWaitsForTheFollowingFrame) {
    LumTest::TestSchedulerScope clock;
    int inner = 0;
    // Unlike a zero-delay fixed request, which runs within the tick that made it, the inner
    // request must wait: the outer runs on frame 1, the inner on frame 2.
    NextFrame::execute([&] { NextFrame::execute([&] { ++inner; }); });
    clock.frameTick(0.016f);
    EXPECT_EQ(inner, 0);
    clock.frameTick(0.016f);
    EXPECT_EQ(inner, 1);
}

}  // namespace
