#pragma once

#include <memory>

#include "framework/ui/bar/SimpleBar.h"
#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

// A bar that also publishes a counting animation's start value, end value
// and duration; hidden until `start`.
class RollingBar : public SimpleBar {
public:
    RollingBar() { setEnabled(false); }
    RollingBar(float startValue, float endValue) : RollingBar() {
        setStartValue(startValue);
        setEndValue(endValue);
    }

    [[nodiscard]] static std::shared_ptr<RollingBar> create() { return std::make_shared<RollingBar>(); }
    [[nodiscard]] static std::shared_ptr<RollingBar> create(float startValue, float endValue) {
        return std::make_shared<RollingBar>(startValue, endValue);
    }

    // Shows the bar.
    void start() { setEnabled(true); }

    // Reading a value before it was written throws KeyNotFoundException.
    [[nodiscard]] float startValue() const { return get(BinderProperty::counterStartValueProperty).as<float>(); }
    void setStartValue(float value) { set(BinderProperty::counterStartValueProperty, value); }
    [[nodiscard]] float endValue() const { return get(BinderProperty::counterEndValueProperty).as<float>(); }
    void setEndValue(float value) { set(BinderProperty::counterEndValueProperty, value); }
    [[nodiscard]] float duration() const { return get(BinderProperty::counterDurationProperty).as<float>(); }
    void setDuration(float value) { set(BinderProperty::counterDurationProperty, value); }
};

}  // namespace LumHost::UI
