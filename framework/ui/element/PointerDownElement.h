#pragma once

#include <memory>

#include "framework/ui/element/SelectableElement.h"

namespace LumHost::UI {

// A widget whose press runs one action ("leftClickCallback").
class PointerDownElement : public SelectableElement {
public:
    PointerDownElement() { setInteractable(true); }

    [[nodiscard]] static std::shared_ptr<PointerDownElement> create() { return std::make_shared<PointerDownElement>(); }

    virtual void setPointerDownCallback(Action action);

private:
    Action pointerDownAction;
};

}  // namespace LumHost::UI
