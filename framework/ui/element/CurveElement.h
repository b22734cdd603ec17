#pragma once

#include <memory>
#include <string>

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/UIElement.h"

namespace LumHost::UI {

// The model of a curve binder: the input it evaluates and the scope key it
// writes the output under.
class CurveElement : public UIElement {
public:
    [[nodiscard]] static std::shared_ptr<CurveElement> create() { return std::make_shared<CurveElement>(); }

    void setOutputName(const std::string& output) { set(BinderProperty::curveOutputNameProperty, output); }
    void setCurveValue(float input) { set(BinderProperty::curveInputProperty, input); }
};

}  // namespace LumHost::UI
