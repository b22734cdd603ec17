#pragma once

#include <memory>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of a scroll view: its vertical position (1 the top, 0 the
// bottom) and which directions scroll.
class ScrollRectElement : public UIElement {
public:
    [[nodiscard]] static std::shared_ptr<ScrollRectElement> create() { return std::make_shared<ScrollRectElement>(); }

    void setVerticalPosition(float pos) { set(BinderProperty::yPositionProperty, pos); }
    void scrollToTop() { setVerticalPosition(1.0f); }
    void scrollToBottom() { setVerticalPosition(0.0f); }
    void setScrollHorizontalEnabled(bool enabled) { set(BinderProperty::scrollHorizontalProperty, enabled); }
    void setScrollVerticalEnabled(bool enabled) { set(BinderProperty::scrollVerticalProperty, enabled); }
};

}  // namespace LumHost::UI
