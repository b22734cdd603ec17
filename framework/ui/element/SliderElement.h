#pragma once

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/SelectableElement.h"

namespace LumHost::UI {

// The model of a slider: its range and value (and the matching fill); a
// value reported by the binder runs `onSliderChanged` when it differs from
// the current one.
class SliderElement : public SelectableElement {
public:
    SliderElement();

    [[nodiscard]] static std::shared_ptr<SliderElement> create() { return std::make_shared<SliderElement>(); }

    LumEngine::concurrent::Procedure<float> onSliderChanged;

    // "min", then "max".
    void setMinMax(float min, float max);
    // "value", then, when "max" is above 0, "fillPercent" = value / max (the
    // minimum is not subtracted).
    void setSliderValue(float value);
    // The field only.
    [[nodiscard]] float currentValue() const noexcept { return currentValue_; }
    void setCurrentValue(float value) noexcept { currentValue_ = value; }

private:
    float currentValue_ = 0.0f;
};

}  // namespace LumHost::UI
