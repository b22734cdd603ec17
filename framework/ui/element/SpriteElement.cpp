/*
 * Writes a sprite's name, asset, fill and boxed colour into the property map, each under its own
 * key.
 */
#include "framework/ui/element/SpriteElement.h"

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"

namespace LumHost::UI {

void SpriteElement::setSpriteName(const std::string& spriteName) { set(BinderProperty::spriteNameProperty, spriteName); }

// Setting the asset leaves a name written earlier in place, and the reverse.
void SpriteElement::setSprite(std::shared_ptr<Platform::Sprite> sprite) {
    set(BinderProperty::spriteProperty, Dynamic(std::move(sprite)));
}

void SpriteElement::setFill(float fillAmount) { set(BinderProperty::fillPercentProperty, fillAmount); }

void SpriteElement::setColor(const Platform::Color& color) { set(BinderProperty::colorProperty, boxed(color)); }

}  // namespace LumHost::UI
