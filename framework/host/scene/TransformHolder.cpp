/*
 * Copies a transform's placement into plain values and writes it to any transform later. Under a
 * differently scaled parent the world size can differ, as only the local scale is kept.
 */
#include "framework/host/scene/TransformHolder.h"

#include "framework/foundation/LumException.h"

namespace {

const Platform::Transform& required(const std::shared_ptr<Platform::Transform>& transform) {
    if (!transform) throw LumEngine::ArgumentNullException("transform");
    return *transform;
}

}  // namespace

// The null check sits in the first initializer because position is declared first; the later ones
// rely on it.
TransformHolder::TransformHolder(const std::shared_ptr<Platform::Transform>& transform)
    : position(required(transform).position()), rotation(transform->rotation()), localScale(transform->localScale()) {}

void TransformHolder::pasteTo(const std::shared_ptr<Platform::Transform>& transform) const {
    required(transform);
    transform->setPosition(position);
    transform->setRotation(rotation);
    transform->setLocalScale(localScale);
}
