/*
 * Gathers material parameters in one shared dictionary and publishes it, while tiling and offset
 * each hold a single pair that the next call replaces, whatever texture property it names.
 */
#include "framework/ui/element/MaterialElement.h"

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"

namespace LumHost::UI {

// The dictionary is changed in place, so the set after it is what tells listeners of the new
// parameter.
void MaterialElement::setParameter(const std::string& name, const Dynamic& value) {
    (*parameterMap)[name] = value;
    set(BinderProperty::materialParameterProperty, Dynamic(parameterMap));
}

void MaterialElement::setTilingScale(const std::string& propertyName, Platform::Vector2 scale) {
    set(BinderProperty::textureTilingProperty, boxed(Tiling(propertyName, scale)));
}

void MaterialElement::setTilingOffset(const std::string& propertyName, Platform::Vector2 offset) {
    set(BinderProperty::textureOffsetProperty, boxed(Tiling(propertyName, offset)));
}

}  // namespace LumHost::UI
