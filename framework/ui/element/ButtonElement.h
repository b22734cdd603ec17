#pragma once

#include <memory>

#include "framework/ui/element/SelectableElement.h"

namespace LumHost::UI {

// The model of a button: click and submit callbacks.
class ButtonElement : public SelectableElement {
public:
    [[nodiscard]] static std::shared_ptr<ButtonElement> create() { return std::make_shared<ButtonElement>(); }

    // "leftClickCallback".
    virtual void setLeftClick(Action action);
    // "rightClickCallback".
    virtual void setRightClick(Action action);
    // "doubleClickCallback".
    virtual void setDoubleClick(Action action);
    // "submitCallback".
    virtual void setSubmitCallback(Action action);

protected:
    Action submitAction;
    Action leftClickAction;
    Action rightClickAction;
    Action doubleClickAction;
};

}  // namespace LumHost::UI
