#include "framework/ui/element/SliderElement.h"

#include <cmath>
#include <limits>

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

SliderElement::SliderElement() {
    setInteractable(true);
    setCallback(BinderProperty::sliderValueCallbackProperty, [this](const Dynamic&, const std::vector<Dynamic>& arguments) {
        const float value = argumentAt(arguments, 0).as<float>();
        if (!(std::fabs(value - currentValue_) > std::numeric_limits<float>::denorm_min())) return;
        currentValue_ = value;
        if (onSliderChanged) onSliderChanged(value);
    });
    setMinMax(0.0f, 1.0f);
    setSliderValue(0.0f);
}

void SliderElement::setMinMax(float min, float max) {
    set(BinderProperty::minProperty, min);
    set(BinderProperty::maxProperty, max);
}

void SliderElement::setSliderValue(float value) {
    set(BinderProperty::valueProperty, value);
    const float max = get(BinderProperty::maxProperty).as<float>();
    // Kept as the panels expect it: the fill is value / max and ignores the
    // minimum, so a range not starting at 0 shows a fuller bar.
    if (max > 0.0f) set(BinderProperty::fillPercentProperty, value / max);
}

}  // namespace LumHost::UI
