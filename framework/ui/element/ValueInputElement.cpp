/*
 * Typed, default and programmatic texts all end in setCurrentValue, which stores, publishes and
 * announces a change.
 */
#include "framework/ui/element/ValueInputElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

ValueInputElement::ValueInputElement() {
    setInteractable(true);
    setCallback(BinderProperty::inputCallbackProperty, [this](const Dynamic&, const std::vector<Dynamic>& arguments) {
        setValue(argumentAt(arguments, 0).as<std::string>());
    });
}

// An empty default equals the initial field, so it writes no "inputValue".
ValueInputElement::ValueInputElement(const std::string& defaultValue) : ValueInputElement() { setValue(defaultValue); }

void ValueInputElement::setCurrentValue(const std::string& value) {
    if (value == currentValue_) return;
    // Stored before the write and the call, so a listener that sets the same text again stops at
    // the check above.
    currentValue_ = value;
    set(BinderProperty::inputValueProperty, value);
    if (onValueChange) onValueChange(value);
}

}  // namespace LumHost::UI
