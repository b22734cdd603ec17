/*
 * Cancels handles from the back of a list, and runs a callback either through the scheduler or
 * directly in the caller's stack.
 */
#include "framework/foundation/scheduler/SchedulerExtension.h"

#include <utility>

#include "framework/foundation/ListExtension.h"

namespace LumEngine::scheduler {

void SchedulerExtension::dispatch(std::vector<TaskCancelAction>& actions) {
    while (!actions.empty()) ListExtension::removeLast(actions).dispatch();
}

TaskCancelAction SchedulerExtension::addFixTimeImmediate(IScheduler& scheduler, float timeLength,
                                                         concurrent::Procedure<> callback) {
    // NaN fails this test too; an early exit on timeLength <= 0 would instead let NaN reach the
    // scheduler.
    if (timeLength > 0) return scheduler.addFixTimeSchedule(timeLength, std::move(callback));
    if (callback) callback();
    return {};
}

}  // namespace LumEngine::scheduler
