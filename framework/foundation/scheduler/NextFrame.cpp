/*
 * Queues a one-shot frame-number task with length 1, since 0 could run within the current frame's
 * tick.
 */
#include "framework/foundation/scheduler/NextFrame.h"

#include <utility>

#include "framework/foundation/scheduler/SchedulerFactory.h"

namespace LumEngine::scheduler {

TaskCancelAction NextFrame::execute(concurrent::Procedure<> procedure) {
    return SchedulerFactory::getScheduler()->addFrameNumberSchedule(1, std::move(procedure));
}

}  // namespace LumEngine::scheduler
