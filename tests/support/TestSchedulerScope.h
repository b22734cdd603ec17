#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/support/ManualScheduler.h"

namespace LumTest {

// Installs, for its lifetime, a scheduler constructor through
// SchedulerFactory::setConstructor that makes ManualSchedulers, and drives
// every scheduler made so (the shared one, the futures' own, any other) from
// the test: fixedTick(dt) is one engine fixed step, frameTick(dt) one frame.
// Starts and ends with a factory and a futures scheduler that were never made.
// Tests that speak only of ticks stay independent of the scheduler behind them.
class TestSchedulerScope {
public:
    TestSchedulerScope();
    ~TestSchedulerScope();
    TestSchedulerScope(const TestSchedulerScope&) = delete;
    TestSchedulerScope& operator=(const TestSchedulerScope&) = delete;

    // One fixed step of deltaTime seconds on every live scheduler made here.
    void fixedTick(float deltaTime);
    // One frame of deltaTime seconds on every live scheduler made here.
    void frameTick(float deltaTime);
    // count frames of deltaTime seconds each.
    void frameTicks(std::int32_t count, float deltaTime);

    // How many schedulers the constructor has made.
    [[nodiscard]] std::int32_t schedulersMade() const noexcept { return static_cast<std::int32_t>(made_->size()); }

private:
    std::vector<std::shared_ptr<ManualScheduler>> live();

    // Shared with the installed constructor.
    std::shared_ptr<std::vector<std::weak_ptr<ManualScheduler>>> made_;
};

}  // namespace LumTest
