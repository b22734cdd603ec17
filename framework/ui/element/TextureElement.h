#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/element/UIElement.h"
#include "platform/Color.h"

namespace LumHost::UI {

// The model of a widget showing a texture loaded by path.
class TextureElement : public UIElement {
public:
    TextureElement() = default;
    // Writes "texture2d" at once.
    explicit TextureElement(const std::string& texturePath) { setTexture(texturePath); }

    [[nodiscard]] static std::shared_ptr<TextureElement> create() { return std::make_shared<TextureElement>(); }

    void setTexture(const std::string& texturePath);
    void setColor(const Platform::Color& color);
};

}  // namespace LumHost::UI
