/*
 * Appends and removes tasks under one lock, and runs each task after releasing it.
 */
#include "framework/host/thread/Executor.h"

#include <utility>

#include "framework/foundation/LumException.h"

namespace LumHost {

void Executor::submit(Task task) {
    if (!task) throw LumEngine::ArgumentNullException("Executor.submit needs a task");
    const std::scoped_lock lock(mutex_);
    taskQueue.push_back(std::move(task));
}

void Executor::run() {
    while (true) {
        // Declared inside the loop, so a finished task and its captures are destroyed before the
        // next is taken, with the lock free.
        Task task;
        {
            const std::scoped_lock lock(mutex_);
            if (taskQueue.empty()) return;
            task = std::move(taskQueue.front());
            taskQueue.pop_front();
        }
        task();
    }
}

}  // namespace LumHost
