#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Texture2D.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// The engine's raw image widget: a whole texture (none: nothing shown) tinted
// by a colour, drawn with a material. The material is shared with whoever set
// it (a binder changing its parameters changes what this widget draws).
// Nothing is drawn.
class RawImage : public Behaviour {
public:
    std::shared_ptr<Texture2D> texture;
    Color color = Color::white();
    std::shared_ptr<Material> material = std::make_shared<Material>("Default UI Material");
};

// A template gives the material inline; every copy of the widget gets its own.
LUM_RECORD(RawImage, "Platform.RawImage", "platform", texture, color, material)

}  // namespace Platform
