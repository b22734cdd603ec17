#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/host/scheduler/Scheduler.h"

namespace LumHostTest {

// Drives one Scheduler tick by tick and notes which callback ran at which
// tick: ticks are numbered 1, 2, ... across fixed steps and frames alike.
class SchedulerScript {
public:
    using Scheduler = LumHost::scheduler::Scheduler;

    explicit SchedulerScript(std::shared_ptr<Scheduler> scheduler = Scheduler::create())
        : scheduler_(std::move(scheduler)) {}

    Scheduler& scheduler() { return *scheduler_; }

    void fixed(float delta) {
        ++tick_;
        scheduler_->fixTimeTick(delta);
    }
    void frame(float delta) {
        ++tick_;
        scheduler_->frameTimeTick(delta);
    }
    void fixedSteps(std::int32_t count, float delta) {
        for (std::int32_t i = 0; i < count; ++i) fixed(delta);
    }
    void frames(std::int32_t count, float delta) {
        for (std::int32_t i = 0; i < count; ++i) frame(delta);
    }

    // A callback that notes "name@tick".
    Scheduler::Callback note(std::string name) {
        return [this, name = std::move(name)] { ran_.push_back(name + "@" + std::to_string(tick_)); };
    }

    [[nodiscard]] const std::vector<std::string>& ran() const noexcept { return ran_; }
    [[nodiscard]] std::int32_t tick() const noexcept { return tick_; }

private:
    std::shared_ptr<Scheduler> scheduler_;
    std::vector<std::string> ran_;
    std::int32_t tick_ = 0;
};

}  // namespace LumHostTest
