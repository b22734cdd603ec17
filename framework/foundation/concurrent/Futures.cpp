/*
 * Keeps one scheduler in a function-local static that both functions reach by reference, so a
 * reset empties the very slot the next lookup refills.
 */
#include "framework/foundation/concurrent/Futures.h"

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"

namespace LumEngine::concurrent {

namespace {

std::shared_ptr<scheduler::IScheduler>& ownScheduler() {
    static NoDestructor<std::shared_ptr<scheduler::IScheduler>> instance;
    return *instance;
}

}  // namespace

std::shared_ptr<scheduler::IScheduler> Futures::scheduler() {
    auto& own = ownScheduler();
    if (!own) own = LumEngine::scheduler::SchedulerFactory::makeScheduler();
    return own;
}

// Drops only this slot's reference; callers still holding the old scheduler keep it alive.
void Futures::resetSchedulerForTests() { ownScheduler().reset(); }

}  // namespace LumEngine::concurrent
