/*
 * Hands SchedulerFactory a constructor lambda that calls Scheduler::create on each use and returns
 * the result through the IScheduler interface.
 */
#include "framework/host/scheduler/InstallSchedulerFactory.h"

#include <memory>

#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/scheduler/Scheduler.h"

namespace LumHost::scheduler {

void installSchedulerFactory() {
    LumEngine::scheduler::SchedulerFactory::setConstructor(
        []() -> std::shared_ptr<LumEngine::scheduler::IScheduler> { return Scheduler::create(); });
}

}  // namespace LumHost::scheduler
