#pragma once

#include "framework/ui/input/GuiButtonBinder.h"

namespace LumHost::UI {

// A button that clicks on the press: the click callbacks fire at pointer
// down and the engine's click is ignored.
class GuiPointerDownBinder : public GuiButtonBinder {
public:
    void onPointerDown(Platform::PointerEventData& eventData) override { GuiButtonBinder::onPointerClick(eventData); }
    void onPointerClick(Platform::PointerEventData&) override {}
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiPointerDownBinder>) {
    using T = GuiPointerDownBinder;
    return describeButtonBinder<T>("LumHost.UI.GuiPointerDownBinder");
}

}  // namespace LumHost::UI
