#pragma once

#include <memory>

#include "framework/ui/input/GuiButtonBinder.h"
#include "framework/ui/input/WidgetSubscription.h"
#include "platform/ui/RichInputField.h"

namespace LumHost::UI {

// The binder of a rich-text field on phones: follows "inputValue" (text)
// and reports every edit as "inputCallback" (text); the end of editing is
// left to the field.
class GuiMobileRichInputFieldBinder : public GuiButtonBinder {
public:
    std::shared_ptr<Platform::RichInputField> myInputField;

    void monitorProperties() override;

protected:
    void start() override;
    void awake() override;
    void onDestroy() override;

private:
    ValueCallback _changeText;
    WidgetSubscription valueChanged_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiMobileRichInputFieldBinder>) {
    using T = GuiMobileRichInputFieldBinder;
    return describeButtonBinder<T>("LumHost.UI.GuiMobileRichInputFieldBinder",
        Platform::makeField<T, std::shared_ptr<Platform::RichInputField>>("myInputField", &T::myInputField));
}

}  // namespace LumHost::UI
