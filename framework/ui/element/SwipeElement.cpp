/*
 * Stores the swipe action before publishing a callback that runs whatever the field then holds.
 */
#include "framework/ui/element/SwipeElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void SwipeElement::setSwipeCallback(Action action) {
    swipeAction = std::move(action);
    setCallback(BinderProperty::dragClickCBProperty, runs(swipeAction));
}

}  // namespace LumHost::UI
