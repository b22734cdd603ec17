/*
 * Keeps one-shot tasks in three queues, by fixed time, frame time and frame number, and runs the
 * due ones when a tick moves the matching clock. Finished records return to a pool for reuse. The
 * two time queues share a pool and therefore a counter, so a number identifies one use of a record
 * whichever queue it sits in. Repeating tasks are built on top: each run queues a fresh one-shot
 * for the next.
 */
#include "tests/support/ManualScheduler.h"

#include <exception>
#include <iostream>
#include <utility>

#include "framework/foundation/IntMath.h"
#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"

namespace LumTest {

namespace {

// One counter for every time record of the program, one for frame records;
// raised before use, so the first task is 1.
std::int32_t timeTaskCounter = 0;
std::int32_t frameTaskCounter = 0;

}  // namespace

template <class Due>
ManualScheduler::TaskCancelAction ManualScheduler::add(Queue<Due>& queue, Pool<Due>& pool, std::int32_t& counter,
                                                       Due due, Callback callback) {
    std::shared_ptr<Record<Due>> record;
    if (pool.empty()) {
        record = std::make_shared<Record<Due>>();
    } else {
        record = std::move(pool.back());
        pool.pop_back();
    }
    counter = LumEngine::IntMath::wrapAdd(counter, std::int32_t{1});
    // The new number makes handles from the record's earlier use stale: if it was task 3 and is
    // now task 8, `cancel(3)` does nothing.
    record->taskNumber = counter;
    record->due = due;
    record->callback = std::move(callback);
    queue.push(record);
    return TaskCancelAction(record->taskNumber, record);
}

// Due means at or before `now`: with `now` 6, a task due at 6 runs and one at 7 stays. The record
// is popped before its callback and pooled after it, so a task added by the callback cannot reuse
// the record still running.
template <class Due>
void ManualScheduler::run(Queue<Due>& queue, Pool<Due>& pool, Due now) {
    while (queue.size() > 0 && !(queue.top()->due > now)) {
        auto record = queue.pop();
        if (!record->cancelled && record->callback) record->callback();  // an exception leaves the tick
        record->clear();
        pool.push_back(std::move(record));
    }
}

ManualScheduler::TaskCancelAction ManualScheduler::addFixTimeSchedule(float timeLength, Callback callback) {
    return add(fixedQueue_, timePool_, timeTaskCounter, fixedTime_ + timeLength, std::move(callback));
}

ManualScheduler::TaskCancelAction ManualScheduler::addFrameTimeSchedule(float timeLength, Callback callback) {
    return add(frameTimeQueue_, timePool_, timeTaskCounter, frameTime_ + timeLength, std::move(callback));
}

ManualScheduler::TaskCancelAction ManualScheduler::addFrameNumberSchedule(std::int32_t frame, Callback callback) {
    return add(frameNumberQueue_, framePool_, frameTaskCounter, LumEngine::IntMath::wrapAdd(frameCount_, frame),
               std::move(callback));
}

ManualScheduler::TaskCancelAction ManualScheduler::addRepeatedFixTimeSchedule(float delay, float interval,
                                                                              Callback callback) {
    auto task = std::make_shared<RepeatingTask>();
    task->timeInterval = interval;
    task->callback = std::move(callback);
    addFixTimeSchedule(delay, [this, task] {
        if (!task->cancelled) stepFixed(task);
    });
    // The number 0 is a filler, since a repeating task ignores it on cancel. The queued one-shot
    // stays until due, then finds the flag and does nothing.
    return TaskCancelAction(0, task);
}

ManualScheduler::TaskCancelAction ManualScheduler::addRepeatedFrameNumberSchedule(std::int32_t delay,
                                                                                  std::int32_t interval,
                                                                                  Callback callback) {
    auto task = std::make_shared<RepeatingTask>();
    task->interval = interval;
    task->callback = std::move(callback);
    addFrameNumberSchedule(delay, [this, task] {
        if (!task->cancelled) stepFrames(task);
    });
    return TaskCancelAction(0, task);
}

void ManualScheduler::stepFixed(const std::shared_ptr<RepeatingTask>& task) {
    try {
        if (task->callback) task->callback();
    } catch (...) {
        std::cout << LumEngine::exceptionMessage(std::current_exception()) << std::endl;
    }
    // The next run counts from the clock's present value, not from the missed due time: due at 0.5
    // but run at 0.8 with interval 0.5, it comes next at 1.3. The interval must be above zero, or
    // the new task is due at once and the tick never ends.
    addFixTimeSchedule(task->timeInterval, [this, task] {
        if (!task->cancelled) stepFixed(task);
    });
}

void ManualScheduler::stepFrames(const std::shared_ptr<RepeatingTask>& task) {
    try {
        if (task->callback) task->callback();
    } catch (...) {
        LumEngine::LogUtil::logException(std::current_exception());
    }
    addFrameNumberSchedule(task->interval, [this, task] {
        if (!task->cancelled) stepFrames(task);
    });
}

void ManualScheduler::clearAll() {
    fixedQueue_.clear();
    frameTimeQueue_.clear();
    frameNumberQueue_.clear();
}

// While paused the clock stands still, so waiting tasks keep their remaining time.
void ManualScheduler::fixedTick(float deltaTime) {
    if (paused_) return;
    fixedTime_ += deltaTime;
    run(fixedQueue_, timePool_, fixedTime_);
}

void ManualScheduler::frameTick(float deltaTime) {
    if (paused_) return;
    frameCount_ = LumEngine::IntMath::wrapAdd(frameCount_, std::int32_t{1});
    frameTime_ += deltaTime;
    // Time tasks run before frame-number tasks, so one of them can still add a frame-number task
    // with frame 0 for this same tick.
    run(frameTimeQueue_, timePool_, frameTime_);
    run(frameNumberQueue_, framePool_, frameCount_);
}

std::int32_t ManualScheduler::pendingCount() const noexcept {
    return fixedQueue_.size() + frameTimeQueue_.size() + frameNumberQueue_.size();
}

}  // namespace LumTest
