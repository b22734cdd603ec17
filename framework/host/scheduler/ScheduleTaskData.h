#pragma once

#include <cstdint>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/pooling/IPoolObject.h"
#include "framework/foundation/scheduler/ITask.h"

namespace LumHost::scheduler {

// A pooled one-shot task of a scheduler's fixed-time or frame-time queue.
class ScheduleTaskData final : public LumEngine::scheduler::ITask, public LumEngine::pooling::IPoolObject {
public:
    // Orders by due time; a NaN time sorts first, so a queue stays ordered.
    [[nodiscard]] int compareTo(const ScheduleTaskData& other) const noexcept;
    // Back to the pooled state: no callback, not cancelled, number 0.
    void clear() override;
    // Cancels only when taskId is the number of the task this record carries now.
    void cancel(std::int32_t taskId) override;
    // Runs the callback unless cancelled or absent.
    void dispatch() const;

    // Advances the process-wide counter of time tasks (shared by every
    // scheduler) and returns the new number. It wraps past the 32-bit range
    // and skips 0, the number of a pooled record.
    [[nodiscard]] static std::int32_t getTaskNumber() noexcept;
    // Test only: sets the counter; the next number is its successor.
    static void setGlobalTaskNumberForTests(std::int32_t value) noexcept;

    LumEngine::concurrent::Procedure<> callback;
    double time = 0;  // due time on the queue's clock
    std::int32_t taskNumber = 0;
    bool canceled = false;
};

}  // namespace LumHost::scheduler
