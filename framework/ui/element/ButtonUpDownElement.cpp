/*
 * Publishes pointer down and up actions under four keys, all through one helper.
 */
#include "framework/ui/element/ButtonUpDownElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

// The action is moved into the lambda itself, so no field holds it and the callback does not
// depend on this element's members. The sender and arguments are dropped, as the action takes
// none.
void ButtonUpDownElement::publish(const char* key, Action action) {
    setCallback(key, [action = std::move(action)](const Dynamic&, const std::vector<Dynamic>&) { action(); });
}

void ButtonUpDownElement::setLeftMouseDown(Action action) {
    publish(BinderProperty::leftMouseDownCBProperty, std::move(action));
}

void ButtonUpDownElement::setRightMouseDown(Action action) {
    publish(BinderProperty::rightMouseDownCBProperty, std::move(action));
}

void ButtonUpDownElement::setLeftMouseUp(Action action) {
    publish(BinderProperty::leftMouseUpCBProperty, std::move(action));
}

void ButtonUpDownElement::setRightMouseUp(Action action) {
    publish(BinderProperty::rightMouseUpCBProperty, std::move(action));
}

}  // namespace LumHost::UI
