#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/UIElement.h"
#include "platform/Color.h"
#include "platform/Sprite.h"

namespace LumHost::UI {

// The model of an image: its sprite (by atlas name or as an asset), fill and colour.
class SpriteElement : public UIElement {
public:
    SpriteElement() = default;
    // Writes "spriteName" at once.
    explicit SpriteElement(const std::string& spriteName) { setSpriteName(spriteName); }

    [[nodiscard]] static std::shared_ptr<SpriteElement> create() { return std::make_shared<SpriteElement>(); }

    void setSpriteName(const std::string& spriteName);
    void setSprite(std::shared_ptr<Platform::Sprite> sprite);
    void setFill(float fillAmount);
    void setColor(const Platform::Color& color);
};

}  // namespace LumHost::UI
