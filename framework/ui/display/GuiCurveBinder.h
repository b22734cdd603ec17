#pragma once

#include <memory>
#include <string>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/AnimationCurve.h"

namespace LumHost::UI {

// Evaluates a curve at "curveInput" and writes the result (a float) into its
// own scope under the key named by "curveOutputName".
class GuiCurveBinder : public GuiBinder {
public:
    std::shared_ptr<const Platform::AnimationCurve> curve;
    std::string outputName;

    void monitorProperties() override;

private:
    void evaluate(float input);

    ValueCallback outputNameChanged;
    ValueCallback inputChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiCurveBinder>) {
    using T = GuiCurveBinder;
    return describeBinder<T>("LumHost.UI.GuiCurveBinder", Platform::makeField<T>("curve", &T::curve),
                             Platform::makeField<T>("outputName", &T::outputName));
}

}  // namespace LumHost::UI
