/*
 * Links a dropdown with the scope in both directions: monitored properties change its options and
 * index, and its change event is passed back as a callback. Starting sets up the event side, while
 * monitorProperties sets up the property side.
 */
#include "framework/ui/input/GuiDropdownBinder.h"

#include <cstdint>
#include <string>
#include <vector>

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void GuiDropdownBinder::awake() {
    GuiSelectableBinder::awake();
    // A dropdown assigned beforehand is kept; the search covers only the missing case.
    if (SceneObjectExtension::isNull(myDropdown)) myDropdown = getComponent<Platform::Dropdown>();
}

void GuiDropdownBinder::start() {
    GuiSelectableBinder::start();
    if (SceneObjectExtension::isNull(myDropdown)) return;
    // The handler captures this binder, so the subscription must not outlive it;
    // unmonitorAllProperties ends it.
    valueChanged_.subscribe(myDropdown, &Platform::Dropdown::onValueChanged, [this](std::int32_t index) {
        fireCallback(BinderProperty::popupListIndexCallbackProperty, {index});
    });
    fireCallback(BinderProperty::popupListIndexCallbackProperty, {myDropdown->value()});
}

void GuiDropdownBinder::monitorProperties() {
    GuiSelectableBinder::monitorProperties();
    if (SceneObjectExtension::isNull(myDropdown)) return;
    if (canChangeOptions) {
        if (!_addOptions) {
            // Built once and kept in a member, so repeated monitoring passes the same callback.
            _addOptions = [this](const Dynamic& value) {
                // Tested again at each delivery, since the dropdown can be destroyed after
                // monitoring began.
                if (SceneObjectExtension::isNull(myDropdown)) return logMissingWidget("Dropdown");
                // A null list is ignored and leaves the existing options alone.
                if (const auto options = value.as<std::shared_ptr<const std::vector<std::string>>>()) {
                    myDropdown->addOptions(*options);
                }
            };
        }
        monitorProperty(BinderProperty::popupListOptionsProperty, _addOptions);
    }
    if (canSelectOption) {
        if (!_selectOption) {
            _selectOption = [this](const Dynamic& value) {
                if (SceneObjectExtension::isNull(myDropdown)) return logMissingWidget("Dropdown");
                myDropdown->setValue(value.as<std::int32_t>());
            };
        }
        monitorProperty(BinderProperty::popupListIndexProperty, _selectOption);
    }
}

void GuiDropdownBinder::unmonitorAllProperties() {
    GuiSelectableBinder::unmonitorAllProperties();
    valueChanged_.end();
}

}  // namespace LumHost::UI
