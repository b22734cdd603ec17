#pragma once

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"

namespace LumEngine::scheduler {

// Runs work once on the next frame of the shared scheduler.
class NextFrame {
public:
    NextFrame() = delete;

    // Schedules procedure one frame ahead on SchedulerFactory's shared
    // scheduler (never in the current frame). Throws like getScheduler.
    static TaskCancelAction execute(concurrent::Procedure<> procedure);
};

}  // namespace LumEngine::scheduler
