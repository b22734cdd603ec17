#pragma once

#include <memory>

#include "framework/ui/element/ButtonElement.h"

namespace LumHost::UI {

// A button that also reports pointer down and up; each callback holds its
// own procedure.
class ButtonUpDownElement : public ButtonElement {
public:
    ButtonUpDownElement() { setInteractable(true); }

    [[nodiscard]] static std::shared_ptr<ButtonUpDownElement> create() { return std::make_shared<ButtonUpDownElement>(); }

    // "leftMouseDownCallback".
    virtual void setLeftMouseDown(Action action);
    // "rightMouseDownCallback".
    virtual void setRightMouseDown(Action action);
    // "leftMouseUpCallback".
    virtual void setLeftMouseUp(Action action);
    // "rightMouseUpCallback".
    virtual void setRightMouseUp(Action action);

private:
    void publish(const char* key, Action action);
};

}  // namespace LumHost::UI
