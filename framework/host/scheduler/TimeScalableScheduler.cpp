/*
 * Makes time-scaled schedulers through the timer-driven base's factory.
 */
#include "framework/host/scheduler/TimeScalableScheduler.h"

namespace LumHost::scheduler {

std::shared_ptr<TimeScalableScheduler> TimeScalableScheduler::create() {
    // Scheduler's inherited create would make a plain Scheduler, whose ticks ignore the scale.
    return AbstractTimeDriven::create<TimeScalableScheduler>(ConstructionKey{});
}

}  // namespace LumHost::scheduler
