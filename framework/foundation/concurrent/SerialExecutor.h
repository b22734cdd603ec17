#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "framework/foundation/concurrent/ISerialExecutor.h"
#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine::concurrent {

// The executor: a locked first-in-first-out queue of tasks. Tasks are always
// called outside the lock, so a task may submit to its own executor.
class SerialExecutor final : public ISerialExecutor {
    struct Token {
        explicit Token() = default;
    };

public:
    // A new executor with an empty queue.
    [[nodiscard]] static std::shared_ptr<SerialExecutor> create();
    explicit SerialExecutor(Token) {}

    void submit(Procedure<> fn) override;

    // Runs passes until a pass finds the queue empty: each pass takes every
    // waiting task and calls them in order, so tasks submitted meanwhile run
    // in a later pass of the same call. A task's exception leaves at once;
    // the tasks the pass had taken but not yet called go back to the head of
    // the queue first.
    void run();

    // Takes at most n of the tasks waiting now and calls them in order;
    // returns how many it took (0 for n of 0 or below). A task's exception
    // leaves as in `run`, with the untried tasks put back at the head.
    std::int32_t runAtMost(std::int32_t n);

private:
    using Queue = std::deque<Procedure<>>;

    void runTaken(Queue& taken);
    void putBack(Queue& untried);

    std::mutex mutex_;
    Queue tasks_;
};

}  // namespace LumEngine::concurrent
