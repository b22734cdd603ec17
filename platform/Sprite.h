#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/Asset.h"
#include "platform/Screen.h"  // Rect
#include "platform/Texture2D.h"

namespace Platform {

// A picture cut from a texture: the texture and the rectangle in pixels.
class Sprite final : public Asset {
    struct Key {
        explicit Key() = default;
    };

public:
    Sprite(Key, std::string name, std::shared_ptr<Texture2D> texture, Rect rect)
        : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect) {}

    // A sprite of the rectangle (the whole texture when rect is empty).
    [[nodiscard]] static std::shared_ptr<Sprite> create(std::string name, std::shared_ptr<Texture2D> texture,
                                                        Rect rect = {}) {
        if (rect == Rect{} && texture)
            rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        return std::make_shared<Sprite>(Key{}, std::move(name), std::move(texture), rect);
    }

    [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const noexcept { return texture_; }
    [[nodiscard]] Rect rect() const noexcept { return rect_; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
};

}  // namespace Platform
