/*
 * Writes the texture path and the boxed colour into the property map; the path is stored as text
 * and nothing is loaded here.
 */
#include "framework/ui/element/TextureElement.h"

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"

namespace LumHost::UI {

void TextureElement::setTexture(const std::string& texturePath) { set(BinderProperty::texture2dProperty, texturePath); }

void TextureElement::setColor(const Platform::Color& color) { set(BinderProperty::colorProperty, boxed(color)); }

}  // namespace LumHost::UI
