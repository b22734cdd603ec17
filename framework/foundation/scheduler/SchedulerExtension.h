#pragma once

#include <vector>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/scheduler/IScheduler.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"

namespace LumEngine::scheduler {

// Helpers over schedulers and lists of cancel handles.
class SchedulerExtension {
public:
    SchedulerExtension() = delete;

    // Cancels every handle, last added first, and leaves the list empty.
    static void dispatch(std::vector<TaskCancelAction>& actions);

    // Schedules callback after timeLength seconds of fixed time when that is
    // above 0; otherwise (0, negative or NaN) calls a present callback at once
    // and returns the empty handle.
    static TaskCancelAction addFixTimeImmediate(IScheduler& scheduler, float timeLength,
                                                concurrent::Procedure<> callback);
};

}  // namespace LumEngine::scheduler
