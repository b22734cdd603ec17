#pragma once

#include <memory>

#include "framework/ui/element/SelectableElement.h"

namespace LumHost::UI {

// A widget whose swipe runs one action ("dragClickCallback").
class SwipeElement : public SelectableElement {
public:
    SwipeElement() { setInteractable(true); }

    [[nodiscard]] static std::shared_ptr<SwipeElement> create() { return std::make_shared<SwipeElement>(); }

    virtual void setSwipeCallback(Action action);

private:
    Action swipeAction;
};

}  // namespace LumHost::UI
