#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/UIElement.h"
#include "platform/Color.h"

namespace LumHost::UI {

// The model of a plain widget's colour and alpha. Its multiply keys are its
// own ("colorMultiply", "alphaMultiply"), not the vocabulary's multipliers.
class WidgetElement : public UIElement {
public:
    [[nodiscard]] static std::shared_ptr<WidgetElement> create() { return std::make_shared<WidgetElement>(); }

    std::string colorProperty = "color";
    std::string alphaProperty = "alpha";
    std::string colorMultiplyProperty = "colorMultiply";
    std::string alphaMultiplyProperty = "alphaMultiply";

    void setColor(const Platform::Color& color);
    void setAlpha(float alpha) { set(alphaProperty, alpha); }
    void setColorMultiply(float multiply) { set(colorMultiplyProperty, multiply); }
    void setAlphaMultiply(float multiply) { set(alphaMultiplyProperty, multiply); }
};

}  // namespace LumHost::UI
