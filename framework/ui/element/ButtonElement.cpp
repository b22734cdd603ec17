/*
 * Each setter stores its action in a field and then publishes a callback made from that field
 * under the matching key.
 */
#include "framework/ui/element/ButtonElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void ButtonElement::setLeftClick(Action action) {
    leftClickAction = std::move(action);
    // Takes the field and not the parameter, which has been moved from by now; the store must
    // therefore come first.
    setCallback(BinderProperty::leftClickCBProperty, runs(leftClickAction));
}

void ButtonElement::setRightClick(Action action) {
    rightClickAction = std::move(action);
    setCallback(BinderProperty::rightClickCBProperty, runs(rightClickAction));
}

void ButtonElement::setDoubleClick(Action action) {
    doubleClickAction = std::move(action);
    setCallback(BinderProperty::doubleClickCBProperty, runs(doubleClickAction));
}

void ButtonElement::setSubmitCallback(Action action) {
    submitAction = std::move(action);
    setCallback(BinderProperty::submitCallbackProperty, runs(submitAction));
}

}  // namespace LumHost::UI
