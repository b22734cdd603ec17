/*
 * Links a toggle's state with the scope: start reports the state and subscribes to its changes,
 * while monitorProperties registers the callback that sets it from outside. The two directions use
 * separate properties, one for reports and one for incoming values.
 */
#include "framework/ui/input/GuiToggleBinder.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void GuiToggleBinder::awake() {
    GuiSelectableBinder::awake();
    if (SceneObjectExtension::isNull(myToggle)) myToggle = getComponent<Platform::Toggle>();
}

void GuiToggleBinder::start() {
    GuiSelectableBinder::start();
    if (SceneObjectExtension::isNull(myToggle)) return;
    valueChanged_.subscribe(myToggle, &Platform::Toggle::onValueChanged,
                            [this](bool on) { fireCallback(BinderProperty::toggleProperty, {on}); });
    // Sent once by hand, since the listener just added is called only for changes after it.
    fireCallback(BinderProperty::toggleProperty, {myToggle->isOn()});
}

void GuiToggleBinder::monitorProperties() {
    GuiSelectableBinder::monitorProperties();
    // The setting governs incoming values only; changes of the toggle are reported either way.
    if (!canChangeValue || SceneObjectExtension::isNull(myToggle)) return;
    if (!_changeValue) {
        _changeValue = [this](const Dynamic& value) {
            if (SceneObjectExtension::isNull(myToggle)) return logMissingWidget("Toggle");
            myToggle->setIsOn(value.as<bool>());
        };
    }
    monitorProperty(BinderProperty::valueProperty, _changeValue);
}

void GuiToggleBinder::unmonitorAllProperties() {
    GuiSelectableBinder::unmonitorAllProperties();
    valueChanged_.end();
}

}  // namespace LumHost::UI
