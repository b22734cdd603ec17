#pragma once

#include <memory>

#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of a group of widgets that can be made non-interactable at once.
class CanvasGroupElement : public UIElement {
public:
    [[nodiscard]] static std::shared_ptr<CanvasGroupElement> create() { return std::make_shared<CanvasGroupElement>(); }

    [[nodiscard]] bool interactable() const noexcept { return _interactable; }
    // The field and "interactable".
    void setInteractable(bool value);

private:
    bool _interactable = true;
};

}  // namespace LumHost::UI
