/*
 * Keeps the field and the published "interactable" value in step through one setter.
 */
#include "framework/ui/element/CanvasGroupElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void CanvasGroupElement::setInteractable(bool value) {
    _interactable = value;
    set(BinderProperty::interactableProperty, value);
}

}  // namespace LumHost::UI
