#include "framework/ui/display/GuiCurveBinder.h"

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/ToText.h"
#include "framework/ui/binder/BinderProperty.h"

namespace LumHost::UI {

void GuiCurveBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (!outputNameChanged) {
        outputNameChanged = [this](const Dynamic& value) { outputName = value.isNull() ? "" : value.as<std::string>(); };
        inputChanged = [this](const Dynamic& value) { evaluate(value.as<float>()); };
    }
    // The name first, so that one already in the scope is known before the first input.
    monitorProperty(BinderProperty::curveOutputNameProperty, outputNameChanged);
    monitorProperty(BinderProperty::curveInputProperty, inputChanged);
}

void GuiCurveBinder::evaluate(float input) {
    const bool hasCurve = curve != nullptr;
    const bool hasScope = myScope != nullptr;
    const bool hasOutput = !outputName.empty();
    if (!hasCurve || !hasScope || !hasOutput) {
        LumEngine::LogUtil::logError("Something Wrong with CurveBinder. (curve != null ; " + LumEngine::toText(hasCurve) +
                                     ") (myScope != null ; " + LumEngine::toText(hasScope) +
                                     ") (!string.IsNullOrEmpty (outputName) ; " + LumEngine::toText(hasOutput) + ")");
        return;
    }
    myScope->setProperty(outputName, Dynamic(curve->evaluate(input)));
}

}  // namespace LumHost::UI
