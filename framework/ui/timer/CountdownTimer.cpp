/*
 * Writes the countdown's settings and callbacks as element properties for binders to read. The
 * running flag is kept only in its property, while the duration is also held in _duration so that
 * reset() can publish it again.
 */
#include "framework/ui/timer/CountdownTimer.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

// Published at once, so active() has a value to read before the first start.
CountdownTimer::CountdownTimer() { set(BinderProperty::countdownEnableProperty, false); }

CountdownTimer::CountdownTimer(float duration) : CountdownTimer() { setDuration(static_cast<double>(duration)); }

bool CountdownTimer::active() const { return get(BinderProperty::countdownEnableProperty).as<bool>(); }

void CountdownTimer::setActive(bool value) { set(BinderProperty::countdownEnableProperty, value); }

void CountdownTimer::setDuration(double seconds) {
    _duration = seconds;
    set(BinderProperty::countdownAmountProperty, seconds);
}

void CountdownTimer::start() { setActive(true); }

void CountdownTimer::reset() {
    setDuration(_duration);
    setActive(false);
}

// Leaves _duration alone, so a later reset() still goes back to the full time.
void CountdownTimer::updateRemaining(double seconds) { set(BinderProperty::countdownRemainingProperty, seconds); }

void CountdownTimer::setTimeUpCallback(LumEngine::concurrent::Procedure<> action) {
    setCallback(BinderProperty::timeUpCallbackProperty,
                [action = std::move(action)](const Dynamic&, const std::vector<Dynamic>&) { action(); });
}

void CountdownTimer::setTimeChangeCallback(LumEngine::concurrent::Procedure<float> action) {
    setCallback(BinderProperty::timeChangeCallbackProperty,
                [action = std::move(action)](const Dynamic&, const std::vector<Dynamic>& arguments) {
                    action(argumentAt(arguments, 0).as<float>());
                });
}

// Wrapped in a shared pointer to const, so copies of the pointer share one formatter.
void CountdownTimer::setTimerFormatter(Formatter formatter) {
    set(BinderProperty::timeFormatterProperty, Dynamic(std::make_shared<const Formatter>(std::move(formatter))));
}

}  // namespace LumHost::UI
