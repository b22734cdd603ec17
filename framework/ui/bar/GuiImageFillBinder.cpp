/*
 * Copies the bound "fillPercent" float straight into an image's fill amount, with no animation
 * between values.
 */
#include "framework/ui/bar/GuiImageFillBinder.h"

#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void GuiImageFillBinder::awake() {
    if (!myImage) myImage = getComponent<Platform::Image>();
}

void GuiImageFillBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    // Built once, so a repeated call monitors with the same callback.
    if (!fillChanged) {
        fillChanged = [this](const Dynamic& value) {
            const float fill = value.as<float>();
            if (myImage) myImage->fillAmount = fill;
        };
    }
    monitorProperty(BinderProperty::fillPercentProperty, fillChanged);
}

}  // namespace LumHost::UI
