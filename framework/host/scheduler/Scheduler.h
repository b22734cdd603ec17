#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/Heap.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/pooling/CtorObjectPool.h"
#include "framework/foundation/scheduler/IScheduler.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "framework/host/scheduler/AbstractTimeDriven.h"
#include "framework/host/scheduler/RepeatingTask.h"
#include "framework/host/scheduler/ScheduleFrameNumberTask.h"
#include "framework/host/scheduler/ScheduleTaskData.h"

namespace LumHost::scheduler {

// The frame-driven scheduler: three queues of one-shot tasks, due on the
// fixed-time clock (advanced each fixed step), on the frame-time clock
// (advanced each frame) or at a frame count. Repeated tasks are chains of
// one-shot tasks that re-add themselves.
//
// - fixTimeTick and frameTimeTick are the two ticks. Each scheduler owns a
//   timer scene object named after its class that calls them each fixed step
//   and each frame with the step's game time (not while the engine's time
//   scale is 0); they may also be called directly.
// - A task runs at the first tick at which its clock has reached its due
//   value; within a tick in ascending due order, equal due values in no
//   promised order; in a frame tick the frame-time queue before the
//   frame-number queue. A task added and already due while its queue is being
//   worked through runs in the same tick.
// - A one-shot task's exception leaves the tick; the tasks still due run at
//   the next tick. A repeated task reports its exception and goes on.
// - The clocks are kept in double, so they keep advancing through any length
//   of play; the interface takes float seconds.
// - Handles of one-shot tasks carry a task number from process-wide counters
//   (one for time tasks, one for frame-number tasks) that wrap past the 32-bit
//   range and never give 0, so a stale handle never cancels a reused record.
// Main thread only; callbacks may add, cancel and clear during a tick.
class Scheduler : public AbstractTimeDriven, public LumEngine::scheduler::IScheduler {
public:
    using TaskCancelAction = LumEngine::scheduler::TaskCancelAction;
    using IScheduler::addFixTimeSchedule;
    using IScheduler::addFrameNumberSchedule;
    using IScheduler::addFrameTimeSchedule;

    // Records made in advance by each pool.
    static constexpr std::int32_t INIT_POOL_SIZE = 16;

    using ScheduleTaskData = scheduler::ScheduleTaskData;
    using ScheduleFrameNumberTask = scheduler::ScheduleFrameNumberTask;
    using RepeatingTask = scheduler::RepeatingTask;

    // A scheduler with its timer object, both clocks and the frame count at 0,
    // unpaused. Needs a current engine.
    [[nodiscard]] static std::shared_ptr<Scheduler> create();

protected:
    // Lets only create (and derived classes) construct, so every scheduler gets its timer.
    struct ConstructionKey {
        explicit ConstructionKey() = default;
    };

public:
    explicit Scheduler(ConstructionKey);
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Every add throws InvalidOperationException after Dispose.
    TaskCancelAction addFixTimeSchedule(float timeLength, Callback callback) override;
    TaskCancelAction addFrameTimeSchedule(float timeLength, Callback callback) override;
    // Throws ArgumentOutOfRangeException unless interval is above 0 (a chain
    // due again at once would never let its tick end).
    TaskCancelAction addRepeatedFixTimeSchedule(float delay, float interval, Callback callback) override;
    // Throws ArgumentOutOfRangeException for an interval below 1 frame.
    TaskCancelAction addRepeatedFrameNumberSchedule(std::int32_t delay, std::int32_t interval,
                                                    Callback callback) override;
    TaskCancelAction addFrameNumberSchedule(std::int32_t frame, Callback callback) override;
    // addRepeatedFixTimeSchedule on the frame-time clock.
    TaskCancelAction addRepeatedFrameTimeSchedule(float delay, float interval, Callback callback);

    // Both clocks, the frame count and all running stop until resume; adding
    // stays allowed and due times stay put, so a pause delays every task.
    void pause() override { paused_ = true; }
    void resume() override { paused_ = false; }
    // Drops every queued task (records are not reused); clocks and frame count stay.
    void clearAll() override;

    // Dispose(true).
    void Dispose() override;
    // When disposing and not yet disposed: drops the queues and destroys the
    // timer object. Marks the scheduler disposed in every case: later ticks
    // do nothing and adds throw InvalidOperationException. A second call does nothing.
    virtual void Dispose(bool disposing);

    // The fixed-step and frame kinds; the late kinds stay off.
    [[nodiscard]] bool enableFixedTime() const override { return true; }
    [[nodiscard]] bool enableFrameTime() const override { return true; }

    // One fixed step of delta seconds: advances the fixed-time clock and runs
    // the fixed-time tasks now due.
    void fixTimeTick(float delta);
    // One frame of delta seconds: counts the frame, advances the frame-time
    // clock, runs the frame-time tasks now due, then the frame-number tasks.
    void frameTimeTick(float delta);

    [[nodiscard]] double fixedTime() const noexcept { return fixedTime_; }
    [[nodiscard]] double frameTime() const noexcept { return frameTime_; }
    // Frame ticks run so far.
    [[nodiscard]] std::int32_t frame() const noexcept { return frame_; }
    [[nodiscard]] bool paused() const noexcept { return paused_; }
    [[nodiscard]] bool isDisposed() const noexcept { return disposed; }
    // Tasks waiting in the three queues (cancelled ones stay until due).
    [[nodiscard]] std::int32_t pendingCount() const noexcept;

protected:
    void fixedTimeExecute(float deltaTime) override { fixTimeTick(deltaTime); }
    void frameExecute(float deltaTime) override { frameTimeTick(deltaTime); }

private:
    using TimeQueue = LumEngine::Heap<std::shared_ptr<ScheduleTaskData>>;
    using FrameQueue = LumEngine::Heap<std::shared_ptr<ScheduleFrameNumberTask>>;
    enum class Clock { FixedTime, FrameTime };

    TaskCancelAction addNewTimeScheduleTo(TimeQueue& queue, double expectedRunTime, Callback callback);
    TaskCancelAction addRepeatedTimeSchedule(Clock clock, float delay, float interval, Callback callback);
    void runTimeQueue(TimeQueue& queue, double now);
    void requireLive() const;

    TimeQueue fixedTimeTask;
    TimeQueue frameTimeTask;
    FrameQueue frameNumberTask;
    LumEngine::pooling::CtorObjectPool<ScheduleTaskData> scheduleTaskDataPool;
    LumEngine::pooling::CtorObjectPool<ScheduleFrameNumberTask> scheduleFrameNumberTaskPool;
    double fixedTime_ = 0;
    double frameTime_ = 0;
    std::int32_t frame_ = 0;
    bool paused_ = false;
};

}  // namespace LumHost::scheduler
