/*
 * Counts time down locally, driven by three published properties. Their callbacks set enable,
 * duration and remainingTime, which update then works on frame by frame. While the object is
 * inactive no frames arrive, so disableStep stamps disableTime and onEnable subtracts the gap;
 * both read the clock that useUnscaledTime selects.
 */
#include "framework/ui/timer/TimerBase.h"

#include <algorithm>

#include "framework/ui/binder/BinderProperty.h"
#include "platform/Engine.h"

namespace LumHost::UI {

void TimerBase::monitorProperties() {
    GuiBinder::monitorProperties();
    if (!enableChanged) {
        enableChanged = [this](const Dynamic& value) {
            enable = value.as<bool>();
            // The object may already be inactive when the value arrives, with onDisable behind it,
            // so the stamp is set or cleared here.
            runDisableStepWhenInactive();
        };
        countdownChanged = [this](const Dynamic& value) {
            duration = value.as<double>();
            // This overwrites the time left, so a remaining value has effect only if it arrives
            // after the countdown value.
            remainingTime = duration;
            runDisableStepWhenInactive();
        };
        remainingChanged = [this](const Dynamic& value) { remainingTime = value.as<double>(); };
    }
    monitorProperty(BinderProperty::countdownEnableProperty, enableChanged);
    monitorProperty(BinderProperty::countdownAmountProperty, countdownChanged);
    monitorProperty(BinderProperty::countdownRemainingProperty, remainingChanged);
}

float TimerBase::now() const {
    const Platform::Time& time = Platform::Engine::current().time();
    return useUnscaledTime() ? time.unscaledTime() : time.time();
}

void TimerBase::update() {
    if (!enable) return;
    const Platform::Time& time = Platform::Engine::current().time();
    const double dt = useUnscaledTime() ? time.unscaledDeltaTime() : time.deltaTime();
    remainingTime = std::max(remainingTime - dt, 0.0);
    setValue(remainingTime);
    if (remainingTime > 0.0) return;
    // Cleared before the callback runs, so a handler that starts the countdown again is not
    // undone.
    enable = false;
    if (!myScope) return;
    const Dynamic timeUp = myScope->getProperty(BinderProperty::timeUpCallbackProperty);
    if (const OnElementCallback callback = unboxCallback(timeUp)) callback(Dynamic(selfAs<TimerBase>()), {});
}

void TimerBase::runDisableStepWhenInactive() {
    const auto owner = sceneObject();
    if (owner && !owner->activeInHierarchy()) disableStep();
}

void TimerBase::disableStep() {
    if (!enable) {
        disableTime = kNotStamped;
    } else if (disableTime == kNotStamped) {
        disableTime = now();
    }
}

void TimerBase::onDisable() { disableStep(); }

void TimerBase::onEnable() {
    // A stamp of time 0 counts as well: a countdown made inactive before the
    // first frame still catches up.
    if (enable && disableTime != kNotStamped) {
        // Stamped at 10 and active again at 25, a countdown with 20 seconds left continues from 5.
        const float away = now() - disableTime;
        remainingTime = std::max(remainingTime - static_cast<double>(away), 0.0);
    }
    disableTime = kNotStamped;
}

}  // namespace LumHost::UI
