#pragma once

#include <memory>

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/Vector2.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// Draws a sprite in the world, tinted by `color`, mirrored on either axis
// and stretched to `size` world units (bars fill by changing it).
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    Vector2 size = Vector2::one();
};

LUM_RECORD(SpriteRenderer, "Platform.SpriteRenderer", "platform", sprite, color, flipX, flipY, size, sortingOrder,
           enabled)

}  // namespace Platform
