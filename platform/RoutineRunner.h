#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace Platform {

class Behaviour;
class Engine;

namespace detail {

// One started routine: its top-level frame (owned here) and where and on
// what its chain of awaited routines is suspended.
struct RoutineState {
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();

    void destroyFrame() noexcept;

    RoutineRunner* runner = nullptr;
    std::weak_ptr<Behaviour> owner;
    const Behaviour* ownerKey = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> resumePoint;
    Wait wait = Wait::nextFrame();
    double until = 0.0;
    std::int64_t resumeFrame = 0;
    bool running = false;
    bool finished = false;
};

}  // namespace detail

// Runs the routines of one engine: starts them, resumes those whose wait is
// over once a frame, and stops them with their behaviours. Main thread only.
class RoutineRunner {
public:
    explicit RoutineRunner(Engine& engine) : engine_(engine) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { clear(); }

    RoutineHandle start(const std::shared_ptr<Behaviour>& owner, Routine routine);
    void stop(const RoutineHandle& handle);
    void stopAll(const Behaviour& owner);
    // The routine pass of a frame.
    void resumeDue();
    // Ends every routine (engine shutdown).
    void clear();
    // Routines still running.
    [[nodiscard]] std::size_t count() const;

private:
    friend struct Routine::WaitAwaiter;

    void suspend(detail::RoutineState& state, std::coroutine_handle<> at, const Wait& wait);
    void resume(const std::shared_ptr<detail::RoutineState>& state);
    void stop(detail::RoutineState& state);
    [[nodiscard]] bool due(const detail::RoutineState& state) const;

    Engine& engine_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace Platform
