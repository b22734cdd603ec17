#pragma once

#include <cstdint>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/pooling/IPoolObject.h"
#include "framework/foundation/scheduler/ITask.h"

namespace LumHost::scheduler {

// A pooled one-shot task of a scheduler's frame-number queue.
class ScheduleFrameNumberTask final : public LumEngine::scheduler::ITask, public LumEngine::pooling::IPoolObject {
public:
    // Orders by due frame.
    [[nodiscard]] int compareTo(const ScheduleFrameNumberTask& other) const noexcept;
    // Back to the pooled state: no callback, not cancelled, number 0.
    void clear() override;
    // Cancels only when taskId is the number of the task this record carries now.
    void cancel(std::int32_t taskId) override;
    // Runs the callback unless cancelled or absent.
    void dispatch() const;

    // The frame-number tasks' own process-wide counter: advanced, then
    // returned; wraps and skips 0.
    [[nodiscard]] static std::int32_t getTaskNumber() noexcept;
    // Test only: sets the counter; the next number is its successor.
    static void setGlobalTaskNumberForTests(std::int32_t value) noexcept;

    LumEngine::concurrent::Procedure<> callback;
    std::int32_t frame = 0;  // due frame
    std::int32_t taskNumber = 0;
    bool canceled = false;
};

}  // namespace LumHost::scheduler
