#pragma once

#include <string>

#include "framework/observable/PropertyMap.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ElementValues.h"
#include "framework/ui/scope/OnElementCallback.h"

// Reading and driving panel models in tests, as a bound view would.
namespace PanelTest {

// Clicks the button published under key in model (an empty key: model itself).
inline void click(const LumEngine::observable::PropertyMap& model, const std::string& key) {
    LumHost::UI::unboxCallback(model.get((key.empty() ? key : key + ".") + "leftClickCallback"))(LumEngine::Dynamic(), {});
}

// The text published under key in model.
inline std::string text(const LumEngine::observable::PropertyMap& model, const std::string& key) {
    return model.get(key).as<std::string>();
}

// The countdown published under key: its duration, and its end fired as a
// binder would at zero.
inline double countdownOf(const LumEngine::observable::PropertyMap& model, const std::string& key) {
    return model.get(key + ".countdown").as<double>();
}
inline void timeUp(const LumEngine::observable::PropertyMap& model, const std::string& key) {
    LumHost::UI::unboxCallback(model.get(key + ".timeUpCallback"))(LumEngine::Dynamic(), {});
}

// The flag an animator published under key has last been given.
inline bool animatorFlag(const LumEngine::observable::PropertyMap& model, const std::string& key) {
    using Parameter = LumHost::UI::AnimatorElement::Parameter;
    return LumHost::UI::unboxed<Parameter>(model.get(key + ".animatorParam")).b().as<bool>();
}

}  // namespace PanelTest
