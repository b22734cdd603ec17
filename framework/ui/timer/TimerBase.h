#pragma once

#include <limits>

#include "framework/ui/binder/GuiBinder.h"

namespace LumHost::UI {

// The widget side of a countdown: keeps the remaining time itself, counts it
// down every frame while "countdownEnable" is true, redraws (`setValue`) and,
// at zero, stops and calls the scope's "timeUpCallback" once. "countdown"
// starts it over from a new duration; "remaining" sets the time left. Time
// spent inactive (no frames) is caught up when the widget is active again;
// the end then comes on the next frame.
class TimerBase : public GuiBinder {
public:
    void monitorProperties() override;
    // Scaled game time unless a subclass says otherwise.
    [[nodiscard]] virtual bool useUnscaledTime() const { return false; }
    // Redraws the widget for the remaining seconds.
    virtual void setValue(double remainingSeconds) = 0;

    [[nodiscard]] double currentDuration() const noexcept { return duration; }
    [[nodiscard]] double currentRemaining() const noexcept { return remainingTime; }
    [[nodiscard]] bool isCounting() const noexcept { return enable; }

protected:
    static constexpr float kNotStamped = std::numeric_limits<float>::lowest();

    void update() override;
    void onEnable() override;
    void onDisable() override;

    double duration = 0.0;
    double remainingTime = 0.0;
    bool enable = false;
    // When the running countdown stopped getting frames.
    float disableTime = kNotStamped;

private:
    [[nodiscard]] float now() const;
    void disableStep();
    void runDisableStepWhenInactive();

    ValueCallback enableChanged;
    ValueCallback countdownChanged;
    ValueCallback remainingChanged;
};

}  // namespace LumHost::UI
