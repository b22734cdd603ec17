#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/UIElement.h"
#include "platform/TimeSpan.h"

namespace LumHost::UI {

// The model of a countdown: publishes its duration ("countdown"), whether it
// runs ("countdownEnable") and its callbacks. The remaining time lives in
// each binder that shows the countdown; the model hears only the end.
//
// Every binder bound to this model counts on its own and calls the time-up
// callback once at its own end: a countdown shown as a text and as a fill
// calls it twice, so time-up handlers must be idempotent.
class CountdownTimer : public UIElement {
public:
    // The value under "timeFormatter".
    using Formatter = LumEngine::concurrent::Function<const Platform::TimeSpan&, std::string>;

    // Stopped, no duration published.
    CountdownTimer();
    // Stopped, with duration published.
    explicit CountdownTimer(float duration);

    [[nodiscard]] static std::shared_ptr<CountdownTimer> create() { return std::make_shared<CountdownTimer>(); }
    [[nodiscard]] static std::shared_ptr<CountdownTimer> create(float duration) {
        return std::make_shared<CountdownTimer>(duration);
    }

    // "countdownEnable".
    [[nodiscard]] bool active() const;
    void setActive(bool value);
    [[nodiscard]] double duration() const noexcept { return _duration; }
    // The field and "countdown".
    void setDuration(double seconds);

    // Publishes the duration without starting.
    void setTimer(double seconds) { setDuration(seconds); }
    // Runs the countdown from where the binders stand.
    virtual void start();
    // Publishes seconds (the binders start over from them), then runs.
    void start(double seconds) {
        setDuration(seconds);
        start();
    }
    void pause() { setActive(false); }
    // Publishes the duration again, so that the binders start over from it,
    // and stops.
    void reset();
    // "remaining".
    void updateRemaining(double seconds);

    // "timeUpCallback": runs action, ignoring what the binder passes.
    void setTimeUpCallback(LumEngine::concurrent::Procedure<> action);
    // "timeChangeCallback": runs action with the remaining seconds.
    void setTimeChangeCallback(LumEngine::concurrent::Procedure<float> action);
    // "timeFormatter": the format text for a remaining time.
    void setTimerFormatter(Formatter formatter);

private:
    double _duration = 0.0;
};

}  // namespace LumHost::UI
