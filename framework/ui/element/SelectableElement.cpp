/*
 * Each callback setter stores its procedure in a field, then publishes a callback tied to that
 * field, so callbacks published earlier also run the newest procedure.
 */
#include "framework/ui/element/SelectableElement.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void SelectableElement::setSelectCallback(Action action) {
    selectAction = std::move(action);
    setCallback(BinderProperty::selectCallbackProperty, runs(selectAction));
}

void SelectableElement::setDeselectCallback(Action action) {
    deselectAction = std::move(action);
    setCallback(BinderProperty::deselectCallbackProperty, runs(deselectAction));
}

void SelectableElement::setCancelCallback(Action action) {
    cancelAction = std::move(action);
    setCallback(BinderProperty::cancelCallbackProperty, runs(cancelAction));
}

void SelectableElement::setHover(HoverAction action) {
    hoverAction = std::move(action);
    // Captures this and reads hoverAction when called, so the callback must not run after the
    // element is gone.
    setCallback(BinderProperty::hoverCBProperty, [this](const Dynamic&, const std::vector<Dynamic>& arguments) {
        hoverAction(argumentAt(arguments, 0).as<bool>());
    });
}

void SelectableElement::setInteractable(bool value) {
    // The field backs interactable(); a direct write to the key would leave it behind.
    _interactable = value;
    set(BinderProperty::interactableProperty, value);
}

void SelectableElement::selectElement() { set(BinderProperty::selectElementProperty, true); }

}  // namespace LumHost::UI
