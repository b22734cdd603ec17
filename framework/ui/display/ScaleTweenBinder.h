/*
 * Supplies the length and the drawing step that TweenBinder's timing calls for, using three
 * independent scale curves.
 */
#pragma once

#include <algorithm>

#include "framework/ui/display/TweenBinder.h"
#include "platform/AnimationCurve.h"
#include "platform/Vector3.h"

namespace LumHost::UI {

// Tweens the object's local scale, one curve per axis; runs as long as the
// longest curve.
class ScaleTweenBinder : public TweenBinder {
public:
    Platform::AnimationCurve scaleCurveX;
    Platform::AnimationCurve scaleCurveY;
    Platform::AnimationCurve scaleCurveZ;

    // With last keys at 0.5 and 1.2 and a third curve without keys, the result is 1.2, as an empty
    // curve counts as 0.
    [[nodiscard]] float getDuration() const override {
        return std::max({lastKeyTime(scaleCurveX), lastKeyTime(scaleCurveY), lastKeyTime(scaleCurveZ)});
    }
    // All three curves get the same time, so a shorter one is also evaluated past its last key
    // while the longest still runs.
    void doTween(float time) override {
        transform()->setLocalScale({scaleCurveX.evaluate(time), scaleCurveY.evaluate(time), scaleCurveZ.evaluate(time)});
    }
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<ScaleTweenBinder>) {
    using T = ScaleTweenBinder;
    return describeTweenBinder<T>("LumHost.UI.ScaleTweenBinder", Platform::makeField<T>("scaleCurveX", &T::scaleCurveX),
                                  Platform::makeField<T>("scaleCurveY", &T::scaleCurveY),
                                  Platform::makeField<T>("scaleCurveZ", &T::scaleCurveZ));
}

}  // namespace LumHost::UI
