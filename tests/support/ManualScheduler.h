#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/Heap.h"
#include "framework/foundation/scheduler/IScheduler.h"
#include "framework/foundation/scheduler/ITask.h"

namespace LumTest {

// A scheduler whose clocks move only when the test ticks it: `fixedTick(dt)`
// for an engine fixed step, `frameTick(dt)` for a frame. Follows the engine
// scheduler's rules: three heaps by due value, pooled one-shot records whose
// task numbers come from counters that only grow (so stale handles are inert),
// a task added during a tick and already due runs in that same tick, a
// callback's exception leaves the tick (the due rest waits for the next one),
// and repeated tasks report exceptions and go on (fixed time: to standard
// output; frame number: to the exception log).
class ManualScheduler final : public LumEngine::scheduler::IScheduler {
public:
    using TaskCancelAction = LumEngine::scheduler::TaskCancelAction;
    using IScheduler::addFixTimeSchedule;
    using IScheduler::addFrameNumberSchedule;
    using IScheduler::addFrameTimeSchedule;

    ManualScheduler() = default;
    ManualScheduler(const ManualScheduler&) = delete;
    ManualScheduler& operator=(const ManualScheduler&) = delete;

    TaskCancelAction addFixTimeSchedule(float timeLength, Callback callback) override;
    TaskCancelAction addFrameTimeSchedule(float timeLength, Callback callback) override;
    TaskCancelAction addRepeatedFixTimeSchedule(float delay, float interval, Callback callback) override;
    TaskCancelAction addRepeatedFrameNumberSchedule(std::int32_t delay, std::int32_t interval,
                                                    Callback callback) override;
    TaskCancelAction addFrameNumberSchedule(std::int32_t frame, Callback callback) override;
    void pause() override { paused_ = true; }
    void resume() override { paused_ = false; }
    void clearAll() override;

    // One engine fixed step of deltaTime seconds.
    void fixedTick(float deltaTime);
    // One frame of deltaTime seconds.
    void frameTick(float deltaTime);

    [[nodiscard]] float fixedTime() const noexcept { return fixedTime_; }
    [[nodiscard]] float frameTime() const noexcept { return frameTime_; }
    [[nodiscard]] std::int32_t frameCount() const noexcept { return frameCount_; }
    [[nodiscard]] bool paused() const noexcept { return paused_; }
    // Tasks waiting in the three queues (cancelled ones stay until due).
    [[nodiscard]] std::int32_t pendingCount() const noexcept;

private:
    // A pooled one-shot task; obeys a cancel only for its current number.
    template <class Due>
    struct Record final : LumEngine::scheduler::ITask {
        std::int32_t taskNumber = 0;
        bool cancelled = false;
        Due due{};
        Callback callback;

        void cancel(std::int32_t taskId) override {
            if (taskId == taskNumber) cancelled = true;
        }
        void clear() {
            callback = {};
            cancelled = false;
            taskNumber = 0;
        }
    };

    struct ByDue {
        template <class R>
        int operator()(const R& a, const R& b) const {
            return (a->due > b->due) - (a->due < b->due);
        }
    };

    // Not pooled: cancelling it stops every run to come.
    struct RepeatingTask final : LumEngine::scheduler::ITask {
        bool cancelled = false;
        std::int32_t interval = 0;
        float timeInterval = 0;
        Callback callback;

        void cancel(std::int32_t) override { cancelled = true; }
    };

    template <class Due>
    using Queue = LumEngine::Heap<std::shared_ptr<Record<Due>>, ByDue>;
    template <class Due>
    using Pool = std::vector<std::shared_ptr<Record<Due>>>;

    template <class Due>
    static TaskCancelAction add(Queue<Due>& queue, Pool<Due>& pool, std::int32_t& counter, Due due,
                                Callback callback);
    template <class Due>
    static void run(Queue<Due>& queue, Pool<Due>& pool, Due now);
    void stepFixed(const std::shared_ptr<RepeatingTask>& task);
    void stepFrames(const std::shared_ptr<RepeatingTask>& task);

    Queue<float> fixedQueue_;
    Queue<float> frameTimeQueue_;
    Queue<std::int32_t> frameNumberQueue_;
    Pool<float> timePool_;
    Pool<std::int32_t> framePool_;
    float fixedTime_ = 0;
    float frameTime_ = 0;
    std::int32_t frameCount_ = 0;
    bool paused_ = false;
};

}  // namespace LumTest
