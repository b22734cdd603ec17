/*
 * Builds a scene object with a Renderer; the switch changes nothing while Sphere is the one
 * enumerator.
 */
#include "platform/Primitive.h"

#include "platform/Renderer.h"

namespace Platform {

std::shared_ptr<SceneObject> createPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            break;
    }
    auto object = SceneObject::create("Sphere");
    object->addComponent<Renderer>();
    return object;
}

}  // namespace Platform
