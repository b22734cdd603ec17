#include "framework/ui/element/ToggleElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

ToggleElement::ToggleElement() {
    setInteractable(true);
    setCallback(BinderProperty::toggleProperty, [this](const Dynamic&, const std::vector<Dynamic>& arguments) {
        const bool value = argumentAt(arguments, 0).as<bool>();
        if (value == _currentValue) return;
        // Kept as the panels expect it: a state the widget reports is not
        // written back under "value" (the widget already shows it).
        _currentValue = value;
        _onToggle(value);
        if (onToggle) onToggle(value);
    });
}

void ToggleElement::setCurrentValue(bool value) {
    _currentValue = value;
    set(BinderProperty::valueProperty, value);
}

}  // namespace LumHost::UI
