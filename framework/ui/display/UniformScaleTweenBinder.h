/*
 * Supplies the length and the drawing step for a tween whose single curve scales the object
 * evenly, keeping its proportions.
 */
#pragma once

#include "framework/ui/display/TweenBinder.h"
#include "platform/AnimationCurve.h"

namespace LumHost::UI {

// Tweens the object's local scale by one curve on all three axes.
class UniformScaleTweenBinder : public TweenBinder {
public:
    Platform::AnimationCurve scaleCurve;

    [[nodiscard]] float getDuration() const override { return lastKeyTime(scaleCurve); }
    void doTween(float time) override {
        // Evaluated once and used three times, so the axes cannot differ; a value of 1.5 gives the
        // scale (1.5, 1.5, 1.5).
        const float s = scaleCurve.evaluate(time);
        transform()->setLocalScale({s, s, s});
    }
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<UniformScaleTweenBinder>) {
    using T = UniformScaleTweenBinder;
    return describeTweenBinder<T>("LumHost.UI.UniformScaleTweenBinder",
                                  Platform::makeField<T>("scaleCurve", &T::scaleCurve));
}

}  // namespace LumHost::UI
