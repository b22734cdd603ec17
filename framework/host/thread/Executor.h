#pragma once

#include <deque>
#include <mutex>

#include "framework/foundation/concurrent/Procedure.h"

namespace LumHost {

// A queue of callbacks that any thread may fill and one owner drains. The
// lock is held only to append or to take one task, never while a task runs,
// so a thread holding a lock of its own may submit, and a task may take
// such a lock, without deadlock.
class Executor {
public:
    using Task = LumEngine::concurrent::Procedure<>;

    Executor() = default;
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    // From any thread. Throws ArgumentNullException for an empty task.
    void submit(Task task);
    // Runs tasks in submission order until the queue is found empty (tasks
    // submitted meanwhile, from any thread, run in the same call). An
    // exception from a task leaves the call; the tasks after it stay queued.
    void run();

private:
    std::mutex mutex_;
    std::deque<Task> taskQueue;
};

}  // namespace LumHost
