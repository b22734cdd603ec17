/*
 * Shows a pooled effect for a fixed lifetime: start_ activates it and schedules recycle, which
 * drops the task before the base recycles the object.
 */
#include "game/shell/currency/CurrencyGainController.h"

#include "framework/foundation/scheduler/SchedulerExtension.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"

namespace Brask::Quarvel {

void CurrencyGainController::awake() { setEnabled(false); }

void CurrencyGainController::start_() {
    setInPool(false);
    setEnabled(true);
    sceneObject()->setActive(true);
    // A weak reference keeps the scheduled task from extending the effect's life; if the effect is
    // gone by then, the callback does nothing.
    const std::weak_ptr<CurrencyGainController> weak = selfAs<CurrencyGainController>();
    recycleTask = LumEngine::scheduler::SchedulerExtension::addFixTimeImmediate(
        *LumEngine::scheduler::SchedulerFactory::getScheduler(), kLifetime, [weak] {
            if (const auto effect = weak.lock()) effect->recycle();
        });
}

void CurrencyGainController::recycle() {
    // An effect recycled early must not come back a second time.
    if (recycleTask) {
        recycleTask->dispatch();
        recycleTask.reset();
    }
    PooledBehaviour::recycle();
}

}  // namespace Brask::Quarvel
