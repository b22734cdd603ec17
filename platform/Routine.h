#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Platform {

class AsyncOperation;
class RoutineRunner;
class Routine;

namespace detail {
struct RoutineState;
}

// What a routine waits for before it goes on (`co_await` it inside a
// Routine): the next frame, seconds of game time, or an asynchronous
// operation. Whatever it is, a routine goes on no earlier than in the next
// frame's routine pass.
class Wait {
public:
    enum class Kind { NextFrame, Seconds, Operation };

    [[nodiscard]] static Wait nextFrame() noexcept { return Wait(Kind::NextFrame, 0.0f, nullptr); }
    // Until the scaled game time has grown by seconds (the next frame for 0 or less).
    [[nodiscard]] static Wait seconds(float seconds) noexcept { return Wait(Kind::Seconds, seconds, nullptr); }
    // Until the operation is done (failed counts as done). Throws
    // EngineException for no operation.
    Wait(std::shared_ptr<AsyncOperation> operation);  // NOLINT: an operation is a wait, as the engine yields it

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    [[nodiscard]] float secondsToWait() const noexcept { return seconds_; }
    [[nodiscard]] const std::shared_ptr<AsyncOperation>& operation() const noexcept { return operation_; }

private:
    Wait(Kind kind, float seconds, std::shared_ptr<AsyncOperation> operation) noexcept
        : kind_(kind), seconds_(seconds), operation_(std::move(operation)) {}

    Kind kind_;
    float seconds_;
    std::shared_ptr<AsyncOperation> operation_;
};

[[nodiscard]] inline Wait nextFrame() noexcept { return Wait::nextFrame(); }
[[nodiscard]] inline Wait waitForSeconds(float seconds) noexcept { return Wait::seconds(seconds); }
[[nodiscard]] inline Wait waitFor(std::shared_ptr<AsyncOperation> operation) { return Wait(std::move(operation)); }

// A frame-stepped routine: a coroutine that co_awaits Waits and other
// Routines. Nothing runs until it is started on a behaviour
// (`Behaviour::startRoutine`) or awaited by a running routine, which runs it
// as a part of itself: its waits hold the awaiting routine and its exception
// comes out of the co_await. Move-only; owns its coroutine frame.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        [[nodiscard]] std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
            const auto next = finished.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    // Runs an awaited routine inside the routine that awaits it.
    struct RoutineAwaiter {
        Routine& routine;
        [[nodiscard]] bool await_ready() const noexcept { return routine.await_ready(); }
        [[nodiscard]] std::coroutine_handle<> await_suspend(Handle awaiting) const noexcept {
            return routine.await_suspend(awaiting);
        }
        void await_resume() const { routine.await_resume(); }
    };

    // Adapts a Wait to the state of the routine that awaits it.
    struct WaitAwaiter {
        Wait wait;
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        void await_suspend(Handle awaiting) const;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;  // of the top-level routine; set when started or awaited
        std::coroutine_handle<> continuation;    // the awaiting routine, if any
        std::exception_ptr exception;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        // Only waits and routines can be awaited.
        WaitAwaiter await_transform(Wait wait) const { return WaitAwaiter{std::move(wait)}; }
        RoutineAwaiter await_transform(Routine&& routine) const noexcept { return RoutineAwaiter{routine}; }
        RoutineAwaiter await_transform(Routine& routine) const noexcept { return RoutineAwaiter{routine}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Whether it holds a coroutine (false once moved from or started).
    [[nodiscard]] bool valid() const noexcept { return static_cast<bool>(handle_); }

    [[nodiscard]] bool await_ready() const noexcept { return !handle_; }
    [[nodiscard]] std::coroutine_handle<> await_suspend(Handle awaiting) const noexcept {
        handle_.promise().state = awaiting.promise().state;
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    Handle release() noexcept { return std::exchange(handle_, {}); }
    void reset() noexcept {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// The caller's view of a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Started, and neither finished, failed nor stopped.
    [[nodiscard]] bool running() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace Platform
