#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"

namespace LumEngine::scheduler {

// Timed callbacks on three clocks: fixed time (seconds, advanced at every
// fixed step), frame time (seconds, advanced once a frame) and the frame
// counter (advanced by 1 once a frame, before that frame's frame-number tasks).
//
// Contract for every add operation:
// - Nothing runs at the call. A length of 0 or below means the next tick of
//   that clock; only a request made by a callback while that same queue is
//   being worked through, and already due, runs in that same tick.
// - Due tasks run in ascending order of due value (no order among equal
//   values); in one frame, frame-time tasks run before frame-number tasks.
// - A task cancelled before its tick does not run, also when the cancel comes
//   from another callback of the same tick.
// - A repeated task's next run is measured from the clock at the tick that ran
//   the previous one; `interval` must be above 0.
// Main thread only; callbacks may add, cancel and clear during a tick.
// Implementations bring the parameter forms into scope with `using`.
class IScheduler {
public:
    using Callback = concurrent::Procedure<>;

    virtual ~IScheduler() = default;

    // Runs callback once, when the fixed-time clock has reached its value now plus timeLength.
    virtual TaskCancelAction addFixTimeSchedule(float timeLength, Callback callback) = 0;
    // As above, calling callback with the parameter given here.
    template <class T>
    TaskCancelAction addFixTimeSchedule(float timeLength, std::type_identity_t<concurrent::Procedure<T>> callback,
                                        T parameter) {
        return addFixTimeSchedule(timeLength, bindParameter(std::move(callback), std::move(parameter)));
    }

    // Runs callback once, at the first frame at which the frame-time clock has
    // reached its value now plus timeLength.
    virtual TaskCancelAction addFrameTimeSchedule(float timeLength, Callback callback) = 0;
    template <class T>
    TaskCancelAction addFrameTimeSchedule(float timeLength, std::type_identity_t<concurrent::Procedure<T>> callback,
                                          T parameter) {
        return addFrameTimeSchedule(timeLength, bindParameter(std::move(callback), std::move(parameter)));
    }

    // Runs callback first after delay seconds of fixed time, then every
    // interval seconds until cancelled or cleared. An exception of callback is
    // reported and does not end the repetition. The handle cancels every run to come.
    virtual TaskCancelAction addRepeatedFixTimeSchedule(float delay, float interval, Callback callback) = 0;

    // Runs callback first delay frames from now, then every interval frames,
    // until cancelled or cleared; an exception of callback goes to the
    // exception log and does not end the repetition.
    virtual TaskCancelAction addRepeatedFrameNumberSchedule(std::int32_t delay, std::int32_t interval,
                                                            Callback callback) = 0;

    // Runs callback once, at the frame at which the counter has reached its value now plus frame.
    virtual TaskCancelAction addFrameNumberSchedule(std::int32_t frame, Callback callback) = 0;
    template <class T>
    TaskCancelAction addFrameNumberSchedule(std::int32_t frame, std::type_identity_t<concurrent::Procedure<T>> callback,
                                            T parameter) {
        return addFrameNumberSchedule(frame, bindParameter(std::move(callback), std::move(parameter)));
    }

    // No task runs and the clocks stand still until resume.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Drops every pending task without running it, repeated ones included.
    virtual void clearAll() = 0;

private:
    // An empty callback stays empty, so the task runs nothing.
    template <class T>
    static Callback bindParameter(concurrent::Procedure<T> callback, T parameter) {
        if (!callback) return {};
        return Callback([callback = std::move(callback), parameter = std::move(parameter)] { callback(parameter); });
    }
};

}  // namespace LumEngine::scheduler
