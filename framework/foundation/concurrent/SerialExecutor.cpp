/*
 * Queues tasks under a mutex and calls them outside it. run and runAtMost move waiting tasks into
 * a local queue, which runTaken then empties from the front. When a task throws, putBack returns
 * the uncalled ones.
 */
#include "framework/foundation/concurrent/SerialExecutor.h"

#include <iterator>
#include <utility>

#include "framework/foundation/LumException.h"

namespace LumEngine::concurrent {

std::shared_ptr<SerialExecutor> SerialExecutor::create() {
    return std::make_shared<SerialExecutor>(Token{});
}

void SerialExecutor::submit(Procedure<> fn) {
    if (!fn) throw ArgumentNullException("submit needs a task");
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(fn));
}

void SerialExecutor::run() {
    for (;;) {
        Queue taken;
        {
            const std::scoped_lock lock(mutex_);
            if (tasks_.empty()) return;
            taken.swap(tasks_);
        }
        runTaken(taken);
    }
}

std::int32_t SerialExecutor::runAtMost(std::int32_t n) {
    if (n <= 0) return 0;
    Queue taken;
    {
        const std::scoped_lock lock(mutex_);
        // With n = 3 and five waiting tasks, three are taken and two stay; tasks submitted during
        // the calls wait for a later run.
        while (taken.size() < static_cast<std::size_t>(n) && !tasks_.empty()) {
            taken.push_back(std::move(tasks_.front()));
            tasks_.pop_front();
        }
    }
    const auto count = static_cast<std::int32_t>(taken.size());
    runTaken(taken);
    return count;
}

void SerialExecutor::runTaken(Queue& taken) {
    while (!taken.empty()) {
        const Procedure<> task = std::move(taken.front());
        // Removed before the call, so a task that throws is not put back with the rest.
        taken.pop_front();
        try {
            task();
        } catch (...) {
            putBack(taken);
            throw;
        }
    }
}

void SerialExecutor::putBack(Queue& untried) {
    if (untried.empty()) return;
    const std::scoped_lock lock(mutex_);
    // Goes in at the front, ahead of tasks submitted meanwhile, to keep submission order.
    tasks_.insert(tasks_.begin(), std::make_move_iterator(untried.begin()), std::make_move_iterator(untried.end()));
}

}  // namespace LumEngine::concurrent
