#pragma once

#include <memory>

#include "framework/ui/input/GuiSelectableBinder.h"
#include "framework/ui/input/WidgetSubscription.h"
#include "platform/ui/Dropdown.h"

namespace LumHost::UI {

// The binder of a dropdown: appends the texts of "popupListOptions" with
// `canChangeOptions`, chooses "popupListIndex" (int) with `canSelectOption`,
// and reports every change of the index, and the index once at start, as
// "popupListIndexCallback" (int).
class GuiDropdownBinder : public GuiSelectableBinder {
public:
    std::shared_ptr<Platform::Dropdown> myDropdown;
    bool canChangeOptions = false;
    bool canSelectOption = false;

    void monitorProperties() override;
    void unmonitorAllProperties() override;

protected:
    void start() override;
    void awake() override;

private:
    ValueCallback _addOptions;
    ValueCallback _selectOption;
    WidgetSubscription valueChanged_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiDropdownBinder>) {
    using T = GuiDropdownBinder;
    return describeSelectableBinder<T>("LumHost.UI.GuiDropdownBinder",
        Platform::makeField<T, std::shared_ptr<Platform::Dropdown>>("myDropdown", &T::myDropdown),
        Platform::makeField<T, bool>("canChangeOptions", &T::canChangeOptions),
        Platform::makeField<T, bool>("canSelectOption", &T::canSelectOption));
}

}  // namespace LumHost::UI
