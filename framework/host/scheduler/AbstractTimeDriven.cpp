/*
 * Connects a plain object to the engine's steps through timer components on a scene object of its
 * own. Set-up creates that object and the timers wanted, then registers one callback per enabled
 * kind of step; each callback passes through a step entry and runStep before it reaches the
 * overridden execute. The disposed flag is shared by the step entries, Dispose and the destructor.
 */
#include "framework/host/scheduler/AbstractTimeDriven.h"

#include <typeinfo>

#include "framework/foundation/TypeName.h"
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "platform/Engine.h"

namespace LumHost::scheduler {

AbstractTimeDriven::~AbstractTimeDriven() {
    // The derived part is already gone here, so an override of dispose could not run; the timer
    // object is destroyed directly.
    if (disposed) return;
    try {
        Platform::destroy(timerObject);
    } catch (...) {  // a destructor reports nothing; the engine may be gone
    }
}

void AbstractTimeDriven::Dispose() {
    if (!disposed) dispose();
    // Set only after dispose returns: if that throws, a later Dispose or the destructor tries
    // again.
    disposed = true;
}

bool AbstractTimeDriven::needTimerObject() const {
    return enableFixedTime() || enableFrameTime() || enableLateFixedTime() || enableLateFrameTime();
}

bool AbstractTimeDriven::enabled() const { return timerObject && timerObject->activeSelf(); }

void AbstractTimeDriven::setEnabled(bool enabled) {
    if (Platform::exists(timerObject)) timerObject->setActive(enabled);
}

std::string AbstractTimeDriven::className() const {
    // Gives the derived class because set-up runs after construction; inside this class's
    // constructor typeid would name the base.
    std::string name = LumEngine::detail::demangle(typeid(*this).name());
    // Template arguments go first, as they may contain colons too: a::Box<b::Item> becomes a::Box,
    // then Box.
    if (const auto arguments = name.find('<'); arguments != std::string::npos) name.erase(arguments);
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

LumEngine::concurrent::Procedure<> AbstractTimeDriven::stepEntry(void (AbstractTimeDriven::*entry)()) {
    // Holding a weak pointer keeps the callback from extending this object's life, while the lock
    // keeps it alive during the step. A shared_ptr must already own the object, or the weak
    // pointer is empty and the callback does nothing.
    return [weak = weak_from_this(), entry] {
        if (const auto self = weak.lock()) ((*self).*entry)();
    };
}

void AbstractTimeDriven::initTimerObject() {
    if (!needTimerObject()) return;
    timerObject = MonoTimeDirvenFactory::instance().addNewMonoTimerObject(className());
    if (needTimer()) timer = timerObject->addComponent<MonoTimeDriven>();
    if (needLateTimer()) lateTimer = timerObject->addComponent<MonoLateTimeDriven>();
}

void AbstractTimeDriven::registerTimerCallbacks() {
    // The timers come from initTimerObject, so this must run after it; without a timer nothing is
    // registered.
    if (timer && enableFixedTime()) timer->registerFixedTimeCallback(stepEntry(&AbstractTimeDriven::_fixedTimeExecute));
    if (timer && enableFrameTime()) timer->registerFrameTimeCallback(stepEntry(&AbstractTimeDriven::_frameExecute));
    if (lateTimer && enableLateFixedTime())
        lateTimer->registerFixedTimeCallback(stepEntry(&AbstractTimeDriven::_lateFixedTimeExecute));
    if (lateTimer && enableLateFrameTime())
        lateTimer->registerFrameTimeCallback(stepEntry(&AbstractTimeDriven::_lateFrameExecute));
}

template <class Execute>
void AbstractTimeDriven::runStep(Execute execute) {
    if (disposed) return;
    const Platform::Time& time = Platform::Engine::current().time();
    // ignoreTimeScale lifts only the test; the value passed on is deltaTime() either way.
    if (ignoreTimeScale || time.timeScale() > 0.0f) execute(time.deltaTime());
}

void AbstractTimeDriven::_fixedTimeExecute() {
    runStep([this](float delta) { fixedTimeExecute(delta); });
}

void AbstractTimeDriven::_frameExecute() {
    runStep([this](float delta) { frameExecute(delta); });
}

void AbstractTimeDriven::_lateFixedTimeExecute() {
    runStep([this](float delta) { lateFixedTimeExecute(delta); });
}

void AbstractTimeDriven::_lateFrameExecute() {
    runStep([this](float delta) { lateFrameExecute(delta); });
}

void AbstractTimeDriven::dispose() {
    // Destroyed before the reset, which gives up the pointer needed for it.
    Platform::destroy(timerObject);
    timer.reset();
    lateTimer.reset();
    timerObject.reset();
}

}  // namespace LumHost::scheduler
