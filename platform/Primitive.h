#pragma once

#include <memory>

#include "platform/SceneObject.h"

namespace Platform {

enum class PrimitiveType { Sphere };

// A new active scene root of that shape, named after it ("Sphere"), with a
// Renderer of a default material. Throws EngineException when no engine runs.
[[nodiscard]] std::shared_ptr<SceneObject> createPrimitive(PrimitiveType type);

}  // namespace Platform
