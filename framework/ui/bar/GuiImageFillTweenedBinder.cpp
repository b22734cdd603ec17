/*
 * Runs an image's fill towards a target over several frames. A "fillPercent" pair shows its first
 * value at once and puts the second in target_; update then advances the fill until it arrives,
 * and a target_ of 0 means rest.
 */
#include "framework/ui/bar/GuiImageFillTweenedBinder.h"

#include <algorithm>

#include "framework/ui/bar/TweenedBar.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/Engine.h"

namespace LumHost::UI {

void GuiImageFillTweenedBinder::awake() {
    if (!myImage) myImage = getComponent<Platform::Image>();
}

void GuiImageFillTweenedBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (!fillChanged) {
        fillChanged = [this](const Dynamic& value) {
            const auto range = unboxed<TweenedBar::FillRange>(value);
            if (myImage) myImage->fillAmount = range.a();
            target_ = range.b();
        };
        rateChanged = [this](const Dynamic& value) { fillRate = value.as<float>(); };
    }
    monitorProperty(BinderProperty::fillPercentProperty, fillChanged);
    monitorProperty(BinderProperty::fillRateProperty, rateChanged);
}

void GuiImageFillTweenedBinder::update() {
    if (target_ <= 0.0f || !myImage) return;
    if (myImage->fillAmount >= target_) {
        target_ = 0.0f;
        return;
    }
    const float next = myImage->fillAmount + fillRate * Platform::Engine::current().time().deltaTime();
    myImage->fillAmount = std::min(next, target_);
    // target_ is left set here: the next frame finds the fill at it and goes to rest without a
    // second call, and a new target set from inside the callback is not overwritten.
    if (next >= target_) fireCallback(BinderProperty::fillFinishCBProperty);
}

}  // namespace LumHost::UI
