/*
 * Runs delayed callbacks from three queues, two ordered by clock time and one by frame number. An
 * add method takes a record from a pool, gives it a new number and due point, queues it and
 * returns a handle with that number. The tick methods advance the clocks, then pop and dispatch
 * what is due and return the records to their pool. A repeated chain is a RepeatingTask whose step
 * queues its own next occurrence as an ordinary one-shot task. After disposal, adding throws while
 * ticks return without effect.
 */
#include "framework/host/scheduler/Scheduler.h"

#include <cassert>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "framework/foundation/IntMath.h"
#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "platform/Console.h"
#include "platform/Engine.h"

namespace LumHost::scheduler {

namespace {

using LumEngine::IntMath::wrapAdd;

// Schedulers belong to the engine's main thread (when there is an engine).
void assertMainThread() {
    [[maybe_unused]] const Platform::Engine* engine = Platform::Engine::tryCurrent();
    assert((engine == nullptr || engine->isMainThread()) && "a scheduler is used off the main thread");
}

// The next run of a repeated time chain: interval after now, and always
// strictly later, so the chain cannot come due again within this tick.
double nextDue(double now, float interval) noexcept {
    // At now = 10 an interval of 0.5 gives 10.5. At now = 1e9 an interval of 1e-8 is lost in
    // rounding, so the next representable double is used instead.
    const double due = now + static_cast<double>(interval);
    return due > now ? due : std::nextafter(now, std::numeric_limits<double>::infinity());
}

}  // namespace

Scheduler::Scheduler(ConstructionKey)
    : scheduleTaskDataPool(INIT_POOL_SIZE), scheduleFrameNumberTaskPool(INIT_POOL_SIZE) {}

Scheduler::~Scheduler() = default;

std::shared_ptr<Scheduler> Scheduler::create() { return AbstractTimeDriven::create<Scheduler>(ConstructionKey{}); }

void Scheduler::requireLive() const {
    assertMainThread();
    if (disposed) throw LumEngine::InvalidOperationException("The scheduler was disposed");
}

Scheduler::TaskCancelAction Scheduler::addNewTimeScheduleTo(TimeQueue& queue, double expectedRunTime,
                                                            Callback callback) {
    requireLive();
    std::shared_ptr<ScheduleTaskData> task = scheduleTaskDataPool.pop();
    // A new number for each use keeps handles to the record's earlier tasks from cancelling this
    // one.
    task->taskNumber = ScheduleTaskData::getTaskNumber();
    task->time = expectedRunTime;
    task->callback = std::move(callback);
    queue.push(task);
    return TaskCancelAction(task->taskNumber, task);
}

Scheduler::TaskCancelAction Scheduler::addFixTimeSchedule(float timeLength, Callback callback) {
    return addNewTimeScheduleTo(fixedTimeTask, fixedTime_ + static_cast<double>(timeLength), std::move(callback));
}

Scheduler::TaskCancelAction Scheduler::addFrameTimeSchedule(float timeLength, Callback callback) {
    return addNewTimeScheduleTo(frameTimeTask, frameTime_ + static_cast<double>(timeLength), std::move(callback));
}

Scheduler::TaskCancelAction Scheduler::addFrameNumberSchedule(std::int32_t frame, Callback callback) {
    requireLive();
    std::shared_ptr<ScheduleFrameNumberTask> task = scheduleFrameNumberTaskPool.pop();
    task->taskNumber = ScheduleFrameNumberTask::getTaskNumber();
    // The due frame is relative to the current one: at frame 10 a value of 3 gives 13. With 0 the
    // task is already due and runs in the next frame tick, or in the current one if a callback
    // adds it there.
    task->frame = wrapAdd(frame_, frame);
    task->callback = std::move(callback);
    frameNumberTask.push(task);
    return TaskCancelAction(task->taskNumber, task);
}

Scheduler::TaskCancelAction Scheduler::addRepeatedTimeSchedule(Clock clock, float delay, float interval,
                                                               Callback callback) {
    requireLive();
    // Written as a negation so that a NaN interval is rejected along with zero and negative ones.
    if (!(interval > 0))
        throw LumEngine::ArgumentOutOfRangeException("A repeated task's interval must be above 0 seconds");
    // Created with an empty step because the real one needs a weak pointer to this task. A strong
    // pointer would make the task own itself and never be freed.
    auto task = std::make_shared<RepeatingTask>(Callback{});
    // The queued occurrence owns the chain; the step only sees it weakly.
    task->callback = [this, clock, interval, callback = std::move(callback),
                      weak = std::weak_ptr<RepeatingTask>(task)] {
        // Catching here keeps the chain going after a failed run; the exception would otherwise
        // skip the queueing below and leave the tick.
        try {
            if (callback) callback();
        } catch (...) {
            Platform::Console::writeLine(LumEngine::exceptionMessage(std::current_exception()));
        }
        const auto self = weak.lock();
        // The callback may have disposed the scheduler, and adding would then throw. A cancel made
        // inside the callback does not stop the queueing; the next occurrence finds the flag set
        // and ends the chain.
        if (!self || disposed) return;
        const bool fixed = clock == Clock::FixedTime;
        // Measured from the clock now, not from the missed due time. With an interval of 1, a run
        // due at 3.0 but reached at 3.4 is followed by one at 4.4, so a long tick causes no burst
        // of catch-up runs.
        addNewTimeScheduleTo(fixed ? fixedTimeTask : frameTimeTask, nextDue(fixed ? fixedTime_ : frameTime_, interval),
                             [self] { self->invoke(); });
    };
    const bool fixed = clock == Clock::FixedTime;
    addNewTimeScheduleTo(fixed ? fixedTimeTask : frameTimeTask,
                         (fixed ? fixedTime_ : frameTime_) + static_cast<double>(delay), [task] { task->invoke(); });
    // The number is 0 because RepeatingTask ignores it. The handle refers to the chain, not to the
    // pooled record, which changes with each occurrence.
    return TaskCancelAction(0, task);
}

Scheduler::TaskCancelAction Scheduler::addRepeatedFixTimeSchedule(float delay, float interval, Callback callback) {
    return addRepeatedTimeSchedule(Clock::FixedTime, delay, interval, std::move(callback));
}

Scheduler::TaskCancelAction Scheduler::addRepeatedFrameTimeSchedule(float delay, float interval, Callback callback) {
    return addRepeatedTimeSchedule(Clock::FrameTime, delay, interval, std::move(callback));
}

Scheduler::TaskCancelAction Scheduler::addRepeatedFrameNumberSchedule(std::int32_t delay, std::int32_t interval,
                                                                      Callback callback) {
    requireLive();
    // An interval of 0 would make each occurrence due again in the same tick, and the loop in
    // frameTimeTick would not end.
    if (interval < 1)
        throw LumEngine::ArgumentOutOfRangeException("A repeated task's interval must be at least 1 frame");
    auto task = std::make_shared<RepeatingTask>(Callback{});
    task->callback = [this, interval, callback = std::move(callback), weak = std::weak_ptr<RepeatingTask>(task)] {
        try {
            if (callback) callback();
        } catch (...) {
            LumEngine::LogUtil::logException(std::current_exception());
        }
        const auto self = weak.lock();
        if (!self || disposed) return;
        // At frame 10 with interval 1 this queues frame 11, so the chain runs at most once in this
        // tick.
        addFrameNumberSchedule(interval, [self] { self->invoke(); });
    };
    addFrameNumberSchedule(delay, [task] { task->invoke(); });
    return TaskCancelAction(0, task);
}

void Scheduler::clearAll() {
    fixedTimeTask.clear();
    frameTimeTask.clear();
    frameNumberTask.clear();
}

void Scheduler::Dispose() { Dispose(true); }

void Scheduler::Dispose(bool disposing) {
    // Only the first disposing call clears the queues and releases the timer; later calls change
    // nothing.
    if (!disposed && disposing) {
        clearAll();
        AbstractTimeDriven::dispose();
    }
    disposed = true;
}

void Scheduler::runTimeQueue(TimeQueue& queue, double now) {
    // The top is read again on each pass, so a task added by a callback runs in this tick if it is
    // already due. The negated test treats a NaN time as due; otherwise it would stay on top and
    // block the tasks behind it.
    while (!disposed && queue.size() > 0 && !(queue.top()->time > now)) {
        // Popped before dispatch, so a callback that throws is not run again; other due tasks stay
        // queued for the next tick.
        std::shared_ptr<ScheduleTaskData> task = queue.pop();
        task->dispatch();  // an exception leaves the tick and drops this record
        // The record goes back only after its callback returns, so a task added by that callback
        // cannot take it over while it is in use.
        if (!disposed) scheduleTaskDataPool.push(std::move(task));
    }
}

void Scheduler::fixTimeTick(float delta) {
    assertMainThread();
    // While paused the clock stands still, so a task with 2 seconds left still has 2 seconds after
    // the pause.
    if (paused_ || disposed) return;
    fixedTime_ += static_cast<double>(delta);
    runTimeQueue(fixedTimeTask, fixedTime_);
}

void Scheduler::frameTimeTick(float delta) {
    assertMainThread();
    if (paused_ || disposed) return;
    // Both the frame number and the clock advance before any callback runs, so delays added by
    // callbacks count from the new values.
    frame_ = wrapAdd(frame_, std::int32_t{1});
    frameTime_ += static_cast<double>(delta);
    runTimeQueue(frameTimeTask, frameTime_);
    // Frame-number tasks run after the frame-time ones. The test accepts earlier frames too, which
    // picks up tasks left behind when an exception cut a tick short.
    while (!disposed && frameNumberTask.size() > 0 && !(frameNumberTask.top()->frame > frame_)) {
        std::shared_ptr<ScheduleFrameNumberTask> task = frameNumberTask.pop();
        task->dispatch();
        if (!disposed) scheduleFrameNumberTaskPool.push(std::move(task));
    }
}

std::int32_t Scheduler::pendingCount() const noexcept {
    // Cancelled tasks count until their due point, because cancelling only sets a flag and leaves
    // the record queued.
    return fixedTimeTask.size() + frameTimeTask.size() + frameNumberTask.size();
}

}  // namespace LumHost::scheduler
