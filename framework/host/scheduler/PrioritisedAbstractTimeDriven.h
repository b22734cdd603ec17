#pragma once

#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/scheduler/AbstractTimeDriven.h"
#include "framework/host/scheduler/MonoTimePriority.h"

namespace LumHost::scheduler {

// A time-driven object that shares one timer object (and component) with
// every other object of the same `priorityListId`, registering its step
// entries in that component's priority lists. The shared object is
// destroyed when its last callback leaves, unless persistent. With the empty
// list id (the default) nothing is registered. Main thread only.
class PrioritisedAbstractTimeDriven : public AbstractTimeDriven {
public:
    // Unregisters unless disposed; the shared object is left to its component.
    ~PrioritisedAbstractTimeDriven() override;

    [[nodiscard]] bool needTimerObject() const override;
    [[nodiscard]] virtual std::string priorityListId() const { return {}; }
    [[nodiscard]] virtual MonoTimePriority priority() const { return MonoTimePriority::Normal; }
    [[nodiscard]] virtual MonoTimePriority latePriority() const { return MonoTimePriority::Normal; }
    [[nodiscard]] virtual bool persistentTimer() const { return false; }

    // Runs every removal this object registered, in registration order, once.
    void unregisterTimerCallbacks();

protected:
    PrioritisedAbstractTimeDriven() = default;

    void initTimerObject() override;
    void registerTimerCallbacks() override;
    void dispose() override;

    LumEngine::concurrent::Procedure<> unregisterCallback;
};

}  // namespace LumHost::scheduler
