#pragma once

#include <memory>

#include "framework/host/scheduler/Scheduler.h"

namespace LumHost::scheduler {

// A scheduler whose timer ticks it with the step's time times its own time
// scale (1 at first), on top of the engine's.
class TimeScalableScheduler : public Scheduler {
public:
    // Needs a current engine, as Scheduler::create does.
    [[nodiscard]] static std::shared_ptr<TimeScalableScheduler> create();

    explicit TimeScalableScheduler(ConstructionKey key) : Scheduler(key) {}

    void setTimeScale(float timeScale) noexcept { this->timeScale = timeScale; }

protected:
    void fixedTimeExecute(float deltaTime) override { fixTimeTick(deltaTime * timeScale); }
    void frameExecute(float deltaTime) override { frameTimeTick(deltaTime * timeScale); }

private:
    float timeScale = 1;
};

}  // namespace LumHost::scheduler
