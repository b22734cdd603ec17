#pragma once

#include <limits>

#include "framework/ui/input/GuiButtonBinder.h"

namespace LumHost::UI {

// A button that tells a long press from a click: a press held longer than
// `longPressTime` fires "leftLongPressCallback" or "rightLongPressCallback"
// once, during the hold, and its click is ignored; a click in time is
// handled as by the button.
class GuiButtonLongPressBinder : public GuiButtonBinder {
public:
    float longPressTime = 1.0f;
    bool isPressing = false;
    float pointerDownTime = std::numeric_limits<float>::max();
    Platform::InputButton pressedButton = Platform::InputButton::Left;

    void onPointerDown(Platform::PointerEventData& eventData) override;
    void onPointerClick(Platform::PointerEventData& eventData) override;

    // Whether the last press is older than longPressTime.
    [[nodiscard]] bool isLongPress() const;

protected:
    void update() override;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiButtonLongPressBinder>) {
    using T = GuiButtonLongPressBinder;
    return describeButtonBinder<T>("LumHost.UI.GuiButtonLongPressBinder",
        Platform::makeField<T, float>("longPressTime", &T::longPressTime));
}

}  // namespace LumHost::UI
