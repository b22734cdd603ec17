#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/scheduler/ITask.h"

namespace LumEngine::scheduler {

// The handle of one scheduling request; cancels it at most once. A value:
// a copy is a second, independent handle on the same task. The task is
// referred to weakly, so a handle outliving its scheduler stays harmless.
class TaskCancelAction {
public:
    // The empty handle: cancels nothing.
    TaskCancelAction() = default;
    // A handle on the task as it was numbered when scheduled (0 for repeated tasks).
    TaskCancelAction(std::int32_t taskNumber, const std::shared_ptr<ITask>& task)
        : taskNumber_(taskNumber), task_(task) {}

    // Cancels the task (if it still exists) with the kept number, then empties
    // the handle; on the empty handle does nothing.
    void dispatch() {
        if (const auto task = task_.lock()) task->cancel(taskNumber_);
        clear();
    }

    // Empties the handle without cancelling.
    void clear() noexcept {
        task_.reset();
        taskNumber_ = 0;
    }

    // The number the task had when scheduled; 0 for repeated tasks and the empty handle.
    [[nodiscard]] std::int32_t taskNumber() const noexcept { return taskNumber_; }
    // The task, or none for the empty handle and a task that no longer exists.
    [[nodiscard]] std::shared_ptr<ITask> task() const noexcept { return task_.lock(); }
    [[nodiscard]] bool empty() const noexcept { return task_.expired(); }

private:
    std::int32_t taskNumber_ = 0;
    std::weak_ptr<ITask> task_;
};

}  // namespace LumEngine::scheduler
