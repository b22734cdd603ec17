#pragma once

#include <optional>

#include "framework/ui/input/GuiButtonBinder.h"

namespace LumHost::UI {

// A button that acts on the press and repeats while held: the click
// handling runs at the pointer's press and again every `repeatDelay` while
// the pointer stays down; a submit repeats while "Submit" stays held. The
// engine's click after the release is ignored.
class GuiButtonHoldBinder : public GuiButtonBinder {
public:
    float repeatDelay = 0.3f;
    float lastActionTime = 0.0f;
    bool pointerDown = false;
    std::optional<Platform::PointerEventData> pointerEventData;
    bool submitDown = false;
    std::optional<Platform::BaseEventData> submitEventData;

    void onPointerDown(Platform::PointerEventData& eventData) override;
    void onPointerUp(Platform::PointerEventData& eventData) override;
    void onPointerClick(Platform::PointerEventData& eventData) override;
    void onSubmit(Platform::BaseEventData& eventData) override;
    void onDeselect(Platform::BaseEventData& eventData) override;

    [[nodiscard]] bool isHolding() const;

protected:
    void update() override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiButtonHoldBinder>) {
    using T = GuiButtonHoldBinder;
    return describeButtonBinder<T>("LumHost.UI.GuiButtonHoldBinder",
        Platform::makeField<T, float>("repeatDelay", &T::repeatDelay));
}

}  // namespace LumHost::UI
