/*
 * Keeps the chosen index in step with the binder in both directions.
 */
#include "framework/ui/element/DropdownElement.h"

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"

namespace LumHost::UI {

DropdownElement::DropdownElement() {
    setInteractable(true);
    setCallback(BinderProperty::popupListIndexCallbackProperty, [this](const Dynamic&, const std::vector<Dynamic>& arguments) {
        const auto index = argumentAt(arguments, 0).as<std::int32_t>();
        // With index 2 current, a report of 2 ends here, while a report of 3 is stored and passed
        // on.
        if (index == currentValue_) return;
        // Stored before the handler runs, so a handler that reads currentValue sees the new index.
        currentValue_ = index;
        if (onOptionChange) onOptionChange(index);
    });
}

void DropdownElement::setValue(std::int32_t index) {
    currentValue_ = index;
    set(BinderProperty::popupListIndexProperty, index);
}

void DropdownElement::setOptions(Options options) { set(BinderProperty::popupListOptionsProperty, boxed(std::move(options))); }

}  // namespace LumHost::UI
