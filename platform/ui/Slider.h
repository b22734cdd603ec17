#pragma once

#include <algorithm>

#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace Platform {

// A value between a minimum and a maximum (0 and 1 at first). The value is
// kept inside the range, also when the range moves; every change of the
// value is told to `onValueChanged`.
class Slider : public Selectable {
public:
    WidgetEvent<float> onValueChanged;

    [[nodiscard]] float minValue() const noexcept { return minValue_; }
    [[nodiscard]] float maxValue() const noexcept { return maxValue_; }
    [[nodiscard]] float value() const noexcept { return value_; }

    void setMinValue(float minimum) {
        minValue_ = minimum;
        setValue(value_);
    }
    void setMaxValue(float maximum) {
        maxValue_ = maximum;
        setValue(value_);
    }
    // Clamped into the range; an equal value changes nothing.
    void setValue(float value) {
        const float clamped = clamp(value);
        if (clamped == value_) return;
        value_ = clamped;
        onValueChanged.invoke(value_);
    }
    void setValueWithoutNotify(float value) noexcept { value_ = clamp(value); }

private:
    friend constexpr auto lumDescribe(std::type_identity<Slider>);

    // A range given upside down clamps into the reversed range, as a
    // slider dragged from its maximum end would.
    [[nodiscard]] float clamp(float value) const noexcept {
        return std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<Slider>) {
    return makeRecordDescriptor<Slider>(TypeKind::Reference, "Platform.Slider", "platform",
                                        makeField<Slider, bool>("interactable", &Slider::interactable),
                                        makeField<Slider, float>("minValue", &Slider::minValue_),
                                        makeField<Slider, float>("maxValue", &Slider::maxValue_),
                                        makeField<Slider, float>("value", &Slider::value_));
}

}  // namespace Platform
