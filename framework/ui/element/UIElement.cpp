/*
 * Keeps visibility in the property map alone, with no field beside it.
 */
#include "framework/ui/element/UIElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

// Qualified because a constructor never reaches a subclass's override.
UIElement::UIElement() { UIElement::setEnabled(true); }

bool UIElement::enabled() const { return get(BinderProperty::enabledProperty).as<bool>(); }

void UIElement::setEnabled(bool value) { set(BinderProperty::enabledProperty, value); }

}  // namespace LumHost::UI
