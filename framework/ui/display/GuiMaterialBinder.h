#pragma once

#include <memory>
#include <string>

#include "framework/ui/display/GuiRawImageBinder.h"
#include "platform/Material.h"

namespace LumHost::UI {

// A raw image binder that also drives a material: texture tiling and
// offset by texture property, and shader parameters by name.
class GuiMaterialBinder : public GuiRawImageBinder {
public:
    // Set in the scene, else the raw image's material.
    std::shared_ptr<Platform::Material> myMaterial;
    // Follow "textureTiling".
    bool canChangeTilingScale = false;
    // Follow "textureOffset".
    bool canChangeTilingOffset = false;
    // Follow "materialParameter".
    bool canChangeParameter = false;

    void monitorProperties() override;

    // Applies each entry of a parameter map (MaterialElement::Parameters) by
    // the kind of its value: float, integer, colour or 4-vector. Any other
    // kind logs "Unknown Parameter Type: " with the type and is skipped.
    void changeParameter(const Dynamic& parameters);

protected:
    void awake() override;

private:
    ValueCallback tilingChanged;
    ValueCallback offsetChanged;
    ValueCallback parameterChanged;
};

// The material itself is the raw image's, taken when the binder wakes.
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiMaterialBinder>) {
    using T = GuiMaterialBinder;
    return describeRawImageBinder<T>("LumHost.UI.GuiMaterialBinder",
                                     Platform::makeField<T>("canChangeTilingScale", &T::canChangeTilingScale),
                                     Platform::makeField<T>("canChangeTilingOffset", &T::canChangeTilingOffset),
                                     Platform::makeField<T>("canChangeParameter", &T::canChangeParameter));
}

}  // namespace LumHost::UI
