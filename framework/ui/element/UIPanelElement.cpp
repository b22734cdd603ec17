/*
 * Keeps a panel's visibility in the property map and passes later writes to onEnable.
 */
#include "framework/ui/element/UIPanelElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

UIPanelElement::UIPanelElement() { set(BinderProperty::enabledProperty, false); }

bool UIPanelElement::enabled() const { return get(BinderProperty::enabledProperty).as<bool>(); }

void UIPanelElement::setEnabled(bool value) {
    set(BinderProperty::enabledProperty, value);
    // Runs after the write, so a handler that reads enabled sees the new value.
    if (onEnable) onEnable(value);
}

}  // namespace LumHost::UI
