/*
 * Keeps a slider and the scope in step. Awake finds the slider, start subscribes to its changes
 * and reports the first value, and monitorProperties registers callbacks that write the limits and
 * the value. Each override runs the selectable binder's part first.
 */
#include "framework/ui/input/GuiSliderBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void GuiSliderBinder::awake() {
    GuiSelectableBinder::awake();
    if (SceneObjectExtension::isNull(mySlider)) mySlider = getComponent<Platform::Slider>();
}

void GuiSliderBinder::start() {
    GuiSelectableBinder::start();
    if (SceneObjectExtension::isNull(mySlider)) return;
    valueChanged_.subscribe(mySlider, &Platform::Slider::onValueChanged,
                            [this](float value) { fireCallback(BinderProperty::sliderValueCallbackProperty, {value}); });
    // The listener hears only later changes, so the starting value is sent by hand; a slider
    // resting at 0.5 reports 0.5 once here.
    fireCallback(BinderProperty::sliderValueCallbackProperty, {mySlider->value()});
}

template <class Change>
ValueCallback GuiSliderBinder::onSlider(Change change) {
    // Every slider property is read as a float, so one wrapper serves min, max and value.
    return [this, change](const Dynamic& value) {
        if (SceneObjectExtension::isNull(mySlider)) return logMissingWidget("Slider");
        change(*mySlider, value.as<float>());
    };
}

void GuiSliderBinder::monitorProperties() {
    GuiSelectableBinder::monitorProperties();
    // The base may have returned early for want of a selectable; that ends only its own part, and
    // the slider's properties depend on the slider alone.
    if (SceneObjectExtension::isNull(mySlider)) return;
    if (canChangeMinMax) {
        if (!_changeMin) _changeMin = onSlider([](Platform::Slider& slider, float value) { slider.setMinValue(value); });
        if (!_changeMax) _changeMax = onSlider([](Platform::Slider& slider, float value) { slider.setMaxValue(value); });
        monitorProperty(BinderProperty::minProperty, _changeMin);
        monitorProperty(BinderProperty::maxProperty, _changeMax);
    }
    if (canChangeCurrent) {
        if (!_changeValue) _changeValue = onSlider([](Platform::Slider& slider, float value) { slider.setValue(value); });
        monitorProperty(BinderProperty::valueProperty, _changeValue);
    }
}

void GuiSliderBinder::unmonitorAllProperties() {
    GuiSelectableBinder::unmonitorAllProperties();
    // Harmless when start never subscribed, because end does nothing without a subscription.
    valueChanged_.end();
}

}  // namespace LumHost::UI
