#pragma once

#include "framework/ui/input/GuiButtonBinder.h"

namespace LumHost::UI {

// A button that also reports the press and the release of the left and
// right buttons ("leftMouseDownCallback", "rightMouseUpCallback", ...)
// while its widget is interactable.
class GuiButtonUpDownBinder : public GuiButtonBinder {
public:
    void onPointerDown(Platform::PointerEventData& eventData) override;
    void onPointerUp(Platform::PointerEventData& eventData) override;

private:
    void report(Platform::InputButton button, const char* leftKey, const char* rightKey);
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiButtonUpDownBinder>) {
    using T = GuiButtonUpDownBinder;
    return describeButtonBinder<T>("LumHost.UI.GuiButtonUpDownBinder");
}

}  // namespace LumHost::UI
