#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Sprite.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// The engine's image widget: a sprite tinted by a colour, shown up to
// `fillAmount` (0 empty, 1 whole). Nothing is drawn.
class Image : public Behaviour {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    float fillAmount = 1.0f;
    // Touches on pixels whose alpha is below it miss the image (0: every pixel hits).
    float alphaHitTestMinimumThreshold = 0.0f;
};

LUM_RECORD(Image, "Platform.Image", "platform", sprite, color, fillAmount, alphaHitTestMinimumThreshold)

}  // namespace Platform
