#pragma once

#include <memory>

#include "framework/ui/input/GuiSelectableBinder.h"
#include "framework/ui/input/WidgetSubscription.h"
#include "platform/ui/Slider.h"

namespace LumHost::UI {

// The binder of a slider: follows "min" and "max" (floats) with
// `canChangeMinMax` and "value" (float) with `canChangeCurrent`, and reports
// every change of the value, and the value once at start, as
// "sliderCallback" (float).
class GuiSliderBinder : public GuiSelectableBinder {
public:
    std::shared_ptr<Platform::Slider> mySlider;
    bool canChangeMinMax = false;
    bool canChangeCurrent = false;

    void monitorProperties() override;
    void unmonitorAllProperties() override;

protected:
    void start() override;
    void awake() override;

private:
    // Runs change on the slider; logs when it is gone.
    template <class Change>
    [[nodiscard]] ValueCallback onSlider(Change change);

    ValueCallback _changeMin;
    ValueCallback _changeMax;
    ValueCallback _changeValue;
    WidgetSubscription valueChanged_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiSliderBinder>) {
    using T = GuiSliderBinder;
    return describeSelectableBinder<T>("LumHost.UI.GuiSliderBinder",
        Platform::makeField<T, std::shared_ptr<Platform::Slider>>("mySlider", &T::mySlider),
        Platform::makeField<T, bool>("canChangeMinMax", &T::canChangeMinMax),
        Platform::makeField<T, bool>("canChangeCurrent", &T::canChangeCurrent));
}

}  // namespace LumHost::UI
