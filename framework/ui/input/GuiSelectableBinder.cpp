/*
 * Connects a selectable widget with the scope in both directions. Values coming in select the
 * widget or set its interactable flag, through callbacks that monitorProperties registers; event
 * handlers send selection, cancel and hover out through fireCallback. Derived binders extend awake
 * and monitorProperties and use the shared helpers at the end for looking up callbacks, calling
 * them and logging a missing widget.
 */
#include "framework/ui/input/GuiSelectableBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"
#include "platform/Debug.h"
#include "platform/ui/EventSystem.h"

namespace LumHost::UI {

void GuiSelectableBinder::awake() {
    if (SceneObjectExtension::isNull(mySelectable)) mySelectable = getComponent<Platform::Selectable>();
}

void GuiSelectableBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    // Without a widget neither property is registered, so awake must have had its chance to fill
    // the reference before this runs.
    if (SceneObjectExtension::isNull(mySelectable)) return;
    if (canSelectElement) {
        if (!_selectElement) {
            // The value is ignored: whatever arrives, even false, selects the widget.
            _selectElement = [this](const Dynamic&) {
                if (SceneObjectExtension::isNull(mySelectable)) return logMissingWidget("Selectable");
                selectWidget();
            };
        }
        monitorProperty(BinderProperty::selectElementProperty, _selectElement);
    }
    if (canChangeInteractable) {
        if (!_changeInteractable) {
            _changeInteractable = [this](const Dynamic& value) {
                // Checked again at delivery, since the widget can go away after registration.
                if (SceneObjectExtension::isNull(mySelectable)) return logMissingWidget("Selectable");
                mySelectable->interactable = value.as<bool>();
            };
        }
        monitorProperty(BinderProperty::interactableProperty, _changeInteractable);
    }
}

void GuiSelectableBinder::onSelect(Platform::BaseEventData&) { fireCallback(BinderProperty::selectCallbackProperty); }

void GuiSelectableBinder::onDeselect(Platform::BaseEventData&) {
    fireCallback(BinderProperty::deselectCallbackProperty);
}

void GuiSelectableBinder::onCancel(Platform::BaseEventData&) { fireCallback(BinderProperty::cancelCallbackProperty); }

void GuiSelectableBinder::onPointerEnter(Platform::PointerEventData&) {
    // Selection is requested before the hover callback fires. A widget that is missing or not
    // interactable skips the selection, but the hover is still reported.
    if (selectOnHover && SceneObjectExtension::isNotNull(mySelectable) && mySelectable->isInteractable()) selectWidget();
    fireCallback(BinderProperty::hoverCBProperty, {true});
}

void GuiSelectableBinder::onPointerExit(Platform::PointerEventData&) {
    fireCallback(BinderProperty::hoverCBProperty, {false});
}

OnElementCallback GuiSelectableBinder::callbackFor(const std::string& key) const {
    // The empty callback returned without a scope can go straight to invoke, which skips it.
    return myScope ? myScope->getCallback(key) : OnElementCallback();
}

void GuiSelectableBinder::invoke(const OnElementCallback& callback, const std::vector<Dynamic>& arguments) {
    if (callback) callback(Dynamic(selfAs<GuiBinder>()), arguments);
}

void GuiSelectableBinder::logMissingWidget(std::string_view widget) const {
    Platform::Debug::logError(std::string(widget) + " is Null at SceneObject: " + name(), sceneObject().get());
}

// Dereferences mySelectable unchecked, so a caller tests it for null first, as the select callback
// and onPointerEnter do.
void GuiSelectableBinder::selectWidget() const { Platform::EventSystem::select(mySelectable->sceneObject()); }

}  // namespace LumHost::UI
