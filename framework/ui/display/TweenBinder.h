#pragma once

#include <string>
#include <string_view>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/AnimationCurve.h"

namespace LumHost::UI {

// A tween of its object, started and reset by id through "playTween" and
// "playTweenReset", that reports "tweenEndCallback" (with its id) once it
// has run its length. It runs while the component is enabled: the first
// frame at once, one frame per engine frame, and a last one at or past the
// length before the report. A start while running restarts from 0.
class TweenBinder : public GuiBinder {
public:
    std::string tweenId;

    void monitorProperties() override;

    void startTween(const std::string& id);
    // Stops the tween and shows time 0; nothing is reported.
    void resetTween(const std::string& id);

    // The tween's length in seconds.
    [[nodiscard]] virtual float getDuration() const = 0;
    // Shows the tween at time seconds.
    virtual void doTween(float time) = 0;

    [[nodiscard]] float duration() const noexcept { return duration_; }
    [[nodiscard]] float timer() const noexcept { return timer_; }
    [[nodiscard]] bool running() const { return enabled(); }

protected:
    // The time of a curve's last key; 0 for a curve without keys.
    [[nodiscard]] static float lastKeyTime(const Platform::AnimationCurve& curve) {
        return curve.keys().empty() ? 0.0f : curve.keys().back().time;
    }

    void start() override;
    void update() override;
    virtual void onStartTween() {}
    virtual void onResetTween() { doTween(0.0f); }

private:
    float duration_ = 0.0f;
    float timer_ = 0.0f;
    ValueCallback playChanged;
    ValueCallback resetChanged;
};

// The descriptor of a tween binder class: the tween's id, then the class's
// own fields (its curves).
template <class T, class... Fields>
[[nodiscard]] constexpr auto describeTweenBinder(std::string_view className, Fields... fields) {
    return describeBinder<T>(className, Platform::makeField<T, std::string>("tweenId", &T::tweenId), fields...);
}

}  // namespace LumHost::UI
