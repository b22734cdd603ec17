/*
 * Holds one constructor function and one lazily made shared scheduler in a single state object.
 * Both the shared and the unshared route go through construct, so neither can hand out a null
 * scheduler.
 */
#include "framework/foundation/scheduler/SchedulerFactory.h"

#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"

namespace LumEngine::scheduler {

namespace {

struct FactoryState {
    SchedulerFactory::Constructor constructor;
    std::shared_ptr<IScheduler> scheduler;
};

// Outlives static destruction: the shared scheduler serves to the very end.
FactoryState& state() {
    static NoDestructor<FactoryState> instance;
    return *instance;
}

std::shared_ptr<IScheduler> construct() {
    // The local copy keeps the function alive while it runs, even if it calls setConstructor
    // itself.
    const auto constructor = state().constructor;
    if (!constructor) throw InvalidOperationException("Constructor Function is still NULL");
    auto made = constructor();
    if (!made) throw InvalidOperationException("Scheduler constructor returned no scheduler");
    return made;
}

}  // namespace

void SchedulerFactory::setConstructor(Constructor constructor) { state().constructor = std::move(constructor); }

bool SchedulerFactory::isReady() { return static_cast<bool>(state().constructor); }

std::shared_ptr<IScheduler> SchedulerFactory::getScheduler() {
    // Tested even when a shared scheduler exists, so installing an empty constructor makes this
    // throw.
    if (!state().constructor) throw InvalidOperationException("Constructor Function is still NULL");
    // If construct throws, the slot stays empty and the next call tries again.
    if (!state().scheduler) state().scheduler = construct();
    return state().scheduler;
}

std::shared_ptr<IScheduler> SchedulerFactory::makeScheduler() { return construct(); }

void SchedulerFactory::resetForTests() {
    state().constructor = {};
    state().scheduler.reset();
}

}  // namespace LumEngine::scheduler
