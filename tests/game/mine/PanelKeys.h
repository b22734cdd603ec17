#pragma once

#include <string>

#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/OnElementCallback.h"

namespace MineTest {

// Clicks the button published under key in model (an empty key: model itself).
inline void click(const LumEngine::observable::PropertyMap& model, const std::string& key) {
    LumHost::UI::unboxCallback(model.get((key.empty() ? key : key + ".") + "leftClickCallback"))(LumEngine::Dynamic(), {});
}

// The text published under key in model.
inline std::string text(const LumEngine::observable::PropertyMap& model, const std::string& key) {
    return model.get(key).as<std::string>();
}

}  // namespace MineTest
