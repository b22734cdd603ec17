#pragma once

#include <memory>

#include "framework/ui/input/GuiSelectableBinder.h"
#include "framework/ui/input/WidgetSubscription.h"
#include "platform/ui/Toggle.h"

namespace LumHost::UI {

// The binder of a toggle: follows "value" (bool) with `canChangeValue` and
// reports every change of the toggle, and its state once at start, as
// "toggle" (bool).
class GuiToggleBinder : public GuiSelectableBinder {
public:
    std::shared_ptr<Platform::Toggle> myToggle;
    bool canChangeValue = false;

    void monitorProperties() override;
    void unmonitorAllProperties() override;

protected:
    void start() override;
    void awake() override;

private:
    ValueCallback _changeValue;
    WidgetSubscription valueChanged_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiToggleBinder>) {
    using T = GuiToggleBinder;
    return describeSelectableBinder<T>("LumHost.UI.GuiToggleBinder",
        Platform::makeField<T, std::shared_ptr<Platform::Toggle>>("myToggle", &T::myToggle),
        Platform::makeField<T, bool>("canChangeValue", &T::canChangeValue));
}

}  // namespace LumHost::UI
