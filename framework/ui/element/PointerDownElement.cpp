/*
 * Stores the press action in the element, then publishes a callback that reads that field at each
 * press.
 */
#include "framework/ui/element/PointerDownElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void PointerDownElement::setPointerDownCallback(Action action) {
    pointerDownAction = std::move(action);
    setCallback(BinderProperty::leftClickCBProperty, runs(pointerDownAction));
}

}  // namespace LumHost::UI
