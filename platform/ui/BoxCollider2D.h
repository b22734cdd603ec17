#pragma once

#include "platform/Behaviour.h"
#include "platform/Vector2.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// The hit area of an object in the world; world-space buttons take clicks
// only while it is enabled. Nothing is simulated.
class BoxCollider2D : public Behaviour {
public:
    Vector2 size = Vector2::one();
};

LUM_RECORD(BoxCollider2D, "Platform.BoxCollider2D", "platform", size)

}  // namespace Platform
