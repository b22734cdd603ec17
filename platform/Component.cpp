/*
 * Both lookups lock the weak owner reference first; without an owner, name gives an empty string
 * while transform throws.
 */
#include "platform/Component.h"

#include "platform/EngineException.h"
#include "platform/SceneObject.h"

namespace Platform {

std::string Component::name() const {
    const auto owner = sceneObject();
    return owner ? owner->name() : std::string();
}

std::shared_ptr<Transform> Component::transform() const {
    const auto owner = sceneObject();
    if (!owner) throw MissingReferenceException("The component has no object");
    return owner->transform();
}

}  // namespace Platform
