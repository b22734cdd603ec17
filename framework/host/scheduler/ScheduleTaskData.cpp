/*
 * One-shot record due at a clock time, numbered from a counter separate from that of the
 * frame-number tasks.
 */
#include "framework/host/scheduler/ScheduleTaskData.h"

#include <cmath>

#include "framework/host/scheduler/TaskNumberCounter.h"

namespace LumHost::scheduler {

namespace {

// Plain integer: every scheduler lives on the main thread.
std::int32_t globalTaskNumber = 0;

}  // namespace

int ScheduleTaskData::compareTo(const ScheduleTaskData& other) const noexcept {
    const bool nan = std::isnan(time);
    const bool otherNan = std::isnan(other.time);
    // NaN compares false with everything and would look equal to any time, so it is ranked
    // explicitly. NaN against 3.0 gives 0 - 1 = -1, and two NaNs give 0.
    if (nan || otherNan) return static_cast<int>(otherNan) - static_cast<int>(nan);
    return (time > other.time) - (time < other.time);
}

void ScheduleTaskData::clear() {
    callback = {};
    canceled = false;
    taskNumber = 0;
}

void ScheduleTaskData::cancel(std::int32_t taskId) {
    // The record may have been reused since the handle was made, in which case the numbers differ
    // and nothing happens.
    if (taskId == taskNumber) canceled = true;
}

void ScheduleTaskData::dispatch() const {
    if (!canceled && callback) callback();
}

std::int32_t ScheduleTaskData::getTaskNumber() noexcept { return advanceTaskNumber(globalTaskNumber); }

void ScheduleTaskData::setGlobalTaskNumberForTests(std::int32_t value) noexcept { globalTaskNumber = value; }

}  // namespace LumHost::scheduler
