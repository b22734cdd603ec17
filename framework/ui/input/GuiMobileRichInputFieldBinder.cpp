/*
 * Carries text both ways between a rich-text field and the binder's scope. On waking it looks up
 * the field if none was set, start listens for edits and fires them as a callback,
 * monitorProperties registers the writer for incoming text, and onDestroy ends the listener.
 */
#include "framework/ui/input/GuiMobileRichInputFieldBinder.h"

#include <string>

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void GuiMobileRichInputFieldBinder::awake() {
    GuiButtonBinder::awake();
    if (SceneObjectExtension::isNull(myInputField)) myInputField = getComponent<Platform::RichInputField>();
}

void GuiMobileRichInputFieldBinder::start() {
    GuiButtonBinder::start();
    // subscribe dereferences the widget, so a binder without a field has to leave first.
    if (SceneObjectExtension::isNull(myInputField)) return;
    valueChanged_.subscribe(myInputField, &Platform::RichInputField::onValueChanged, [this](const std::string& text) {
        fireCallback(BinderProperty::inputCallbackProperty, {text});
    });
}

void GuiMobileRichInputFieldBinder::monitorProperties() {
    GuiButtonBinder::monitorProperties();
    // Built on the first call and kept, so repeated calls pass monitorProperty the same callback.
    if (!_changeText) {
        _changeText = [this](const Dynamic& value) {
            if (SceneObjectExtension::isNull(myInputField)) return logMissingWidget("RichInputField");
            myInputField->setText(value.as<std::string>());
        };
    }
    monitorProperty(BinderProperty::inputValueProperty, _changeText);
}

void GuiMobileRichInputFieldBinder::onDestroy() {
    GuiButtonBinder::onDestroy();
    valueChanged_.end();
}

}  // namespace LumHost::UI
