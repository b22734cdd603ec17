#pragma once

#include <memory>

#include "framework/ui/input/GuiButtonBinder.h"
#include "framework/ui/input/WidgetSubscription.h"
#include "platform/ui/InputField.h"

namespace LumHost::UI {

// The binder of a text field: follows "inputValue" (text), reports every
// edit as "inputCallback" (text), and at the end of editing clears the
// selection and fires "submitCallback" (Submit or Return went down in this
// frame) or "cancelCallback" (Cancel or Escape), then empties the field.
class GuiInputFieldBinder : public GuiButtonBinder {
public:
    std::shared_ptr<Platform::InputField> myInputField;

    void monitorProperties() override;

protected:
    void start() override;
    void awake() override;
    void onDestroy() override;

private:
    void endEdit();

    ValueCallback _changeText;
    WidgetSubscription valueChanged_;
    WidgetSubscription endEdit_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiInputFieldBinder>) {
    using T = GuiInputFieldBinder;
    return describeButtonBinder<T>("LumHost.UI.GuiInputFieldBinder",
        Platform::makeField<T, std::shared_ptr<Platform::InputField>>("myInputField", &T::myInputField));
}

}  // namespace LumHost::UI
