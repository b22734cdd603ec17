#include "framework/ui/display/GuiMaterialBinder.h"

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"
#include "framework/ui/element/MaterialElement.h"
#include "platform/Debug.h"
#include "platform/Vector4.h"

namespace LumHost::UI {

namespace {

// The platform's name of the value's type. Dynamic keeps a handle's type
// name to itself but puts it into its cast errors, so it is read from there.
std::string valueTypeName(const Dynamic& value) {
    switch (value.kind()) {
        case Dynamic::Kind::Null: return "null";
        case Dynamic::Kind::Bool: return LumEngine::typeName<bool>();
        case Dynamic::Kind::Int32: return LumEngine::typeName<std::int32_t>();
        case Dynamic::Kind::Int64: return LumEngine::typeName<std::int64_t>();
        case Dynamic::Kind::Float: return LumEngine::typeName<float>();
        case Dynamic::Kind::Double: return LumEngine::typeName<double>();
        case Dynamic::Kind::Text: return LumEngine::typeName<std::string>();
        case Dynamic::Kind::Handle: break;
    }
    try {
        static_cast<void>(value.as<bool>());
    } catch (const LumEngine::InvalidCastException& e) {
        const std::string& message = e.message();
        const auto begin = message.find('\'');
        const auto end = begin == std::string::npos ? begin : message.find('\'', begin + 1);
        if (end != std::string::npos) return message.substr(begin + 1, end - begin - 1);
    }
    return "object";
}

template <class T>
[[nodiscard]] bool holds(const Dynamic& value) {
    return value.is<std::shared_ptr<const T>>();
}

}  // namespace

void GuiMaterialBinder::awake() {
    GuiRawImageBinder::awake();
    if (!myMaterial && myRawImage) myMaterial = myRawImage->material;
}

void GuiMaterialBinder::monitorProperties() {
    GuiRawImageBinder::monitorProperties();
    // Tiling and offset are one change of a texture slot each.
    const auto slotSetter = [this](bool (Platform::Material::*change)(const std::string&, Platform::Vector2)) {
        return ValueCallback([this, change](const Dynamic& value) {
            const auto slot = unboxed<MaterialElement::Tiling>(value);
            if (myMaterial) static_cast<void>(((*myMaterial).*change)(slot.a(), slot.b()));
        });
    };
    if (canChangeTilingScale) {
        if (!tilingChanged) tilingChanged = slotSetter(&Platform::Material::setTextureScale);
        monitorProperty(BinderProperty::textureTilingProperty, tilingChanged);
    }
    if (canChangeTilingOffset) {
        if (!offsetChanged) offsetChanged = slotSetter(&Platform::Material::setTextureOffset);
        monitorProperty(BinderProperty::textureOffsetProperty, offsetChanged);
    }
    if (canChangeParameter) {
        if (!parameterChanged) parameterChanged = [this](const Dynamic& value) { changeParameter(value); };
        monitorProperty(BinderProperty::materialParameterProperty, parameterChanged);
    }
}

void GuiMaterialBinder::changeParameter(const Dynamic& parameters) {
    const auto map = parameters.as<std::shared_ptr<const MaterialElement::Parameters>>();
    if (!map || !myMaterial) return;
    for (const auto& [name, value] : *map) {
        if (value.kind() == Dynamic::Kind::Float) {
            myMaterial->setFloat(name, value.as<float>());
        } else if (value.kind() == Dynamic::Kind::Int32) {
            myMaterial->setInt(name, value.as<std::int32_t>());
        } else if (holds<Platform::Color>(value)) {
            myMaterial->setColor(name, unboxed<Platform::Color>(value));
        } else if (holds<Platform::Vector4>(value)) {
            myMaterial->setVector(name, unboxed<Platform::Vector4>(value));
        } else {
            Platform::Debug::logError("Unknown Parameter Type: " + valueTypeName(value), sceneObject().get());
        }
    }
}

}  // namespace LumHost::UI
