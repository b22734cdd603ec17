/*
 * One-shot record due at a frame number, with a task number that ties a cancel request to its
 * current use.
 */
#include "framework/host/scheduler/ScheduleFrameNumberTask.h"

#include "framework/host/scheduler/TaskNumberCounter.h"

namespace LumHost::scheduler {

namespace {

// Plain integer: every scheduler lives on the main thread.
std::int32_t globalTaskNumber = 0;

}  // namespace

int ScheduleFrameNumberTask::compareTo(const ScheduleFrameNumberTask& other) const noexcept {
    // Subtracting the two comparisons avoids the overflow that subtracting frames could cause: 7
    // against 5 gives 1 - 0 = 1.
    return (frame > other.frame) - (frame < other.frame);
}

void ScheduleFrameNumberTask::clear() {
    callback = {};
    canceled = false;
    taskNumber = 0;
}

void ScheduleFrameNumberTask::cancel(std::int32_t taskId) {
    // A handle numbered 12 leaves the record alone once it carries task 40.
    if (taskId == taskNumber) canceled = true;
}

void ScheduleFrameNumberTask::dispatch() const {
    if (!canceled && callback) callback();
}

std::int32_t ScheduleFrameNumberTask::getTaskNumber() noexcept { return advanceTaskNumber(globalTaskNumber); }

void ScheduleFrameNumberTask::setGlobalTaskNumberForTests(std::int32_t value) noexcept { globalTaskNumber = value; }

}  // namespace LumHost::scheduler
