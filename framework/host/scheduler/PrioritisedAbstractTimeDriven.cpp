/*
 * Attaches a time-driven object to the timer object shared under its list id. initTimerObject has
 * to run before registerTimerCallbacks, which uses the timer and lateTimer set there. The removals
 * gathered in unregisterCallback also mark the object as registered, and both dispose and the
 * destructor run them.
 */
#include "framework/host/scheduler/PrioritisedAbstractTimeDriven.h"

#include <memory>
#include <utility>

#include "framework/host/scheduler/MonoTimeDirvenFactory.h"

namespace LumHost::scheduler {

namespace {
template <class T>
std::shared_ptr<T> addOrGetComponent(const std::shared_ptr<Platform::SceneObject>& object) {
    // Reuses the component added by an earlier object with the same list id, so that their
    // callbacks share one set of priority lists.
    if (auto found = object->getComponent<T>()) return found;
    return object->addComponent<T>();
}
}  // namespace

PrioritisedAbstractTimeDriven::~PrioritisedAbstractTimeDriven() {
    if (!disposed) {
        try {
            unregisterTimerCallbacks();
        } catch (...) {  // a destructor reports nothing; the engine may be gone
        }
    }
    disposed = true;  // the base must not destroy the shared object
}

bool PrioritisedAbstractTimeDriven::needTimerObject() const {
    // The id is tested first; when it is empty, both initialisation and registration return at
    // once.
    return !priorityListId().empty() && AbstractTimeDriven::needTimerObject();
}

void PrioritisedAbstractTimeDriven::initTimerObject() {
    if (!needTimerObject()) return;
    timerObject = MonoTimeDirvenFactory::instance().getSharedMonoTimerObject(priorityListId());
    if (needTimer()) {
        timer = addOrGetComponent<MonoTimeDriven>(timerObject);
        // The flag sits on the shared component, so the latest object to initialise sets it for
        // the whole list id.
        timer->persistentTimer = persistentTimer();
    }
    if (needLateTimer()) {
        lateTimer = addOrGetComponent<MonoLateTimeDriven>(timerObject);
        lateTimer->persistentTimer = persistentTimer();
    }
}

void PrioritisedAbstractTimeDriven::registerTimerCallbacks() {
    // A non-empty unregisterCallback means the entries are already in the lists; registering again
    // would run each step twice.
    if (!needTimerObject() || unregisterCallback) return;
    if (enableFixedTime())
        unregisterCallback += timer->registerPrioritsedFixedTimeCallback(
            priority(), stepEntry(&AbstractTimeDriven::_fixedTimeExecute));
    if (enableFrameTime())
        unregisterCallback += timer->registerPrioritsedFrameTimeCallback(
            priority(), stepEntry(&AbstractTimeDriven::_frameExecute));
    if (enableLateFixedTime())
        unregisterCallback += lateTimer->registerPrioritsedFixedTimeCallback(
            latePriority(), stepEntry(&AbstractTimeDriven::_lateFixedTimeExecute));
    if (enableLateFrameTime())
        unregisterCallback += lateTimer->registerPrioritsedFrameTimeCallback(
            latePriority(), stepEntry(&AbstractTimeDriven::_lateFrameExecute));
}

void PrioritisedAbstractTimeDriven::unregisterTimerCallbacks() {
    if (!unregisterCallback) return;
    // The member is emptied before the removals run, so a nested or later call finds nothing left
    // to remove.
    const auto removals = std::exchange(unregisterCallback, {});
    removals();
}

void PrioritisedAbstractTimeDriven::dispose() {
    // Removals come first, while this object still holds the components that they reach through
    // weak pointers.
    unregisterTimerCallbacks();
    timer.reset();
    lateTimer.reset();
    timerObject.reset();
}

}  // namespace LumHost::scheduler
