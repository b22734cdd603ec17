/*
 * Hands five component classes to the shared ComponentFactory, then lets SkeletonData register its
 * own bundle entry type with AssetTypes, a step that first checks whether the type is already
 * known.
 */
#include "platform/WorldComponentTypes.h"

#include "platform/ComponentFactory.h"
#include "platform/Renderer.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonData.h"
#include "platform/camera/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/rendering/SpriteRenderer.h"

namespace Platform {

void addWorldComponentTypes() {
    auto& factory = ComponentFactory::instance();
    factory.add<Renderer>();
    factory.add<SpriteRenderer>();
    factory.add<Camera>();
    factory.add<SkeletonAnimation>();
    factory.add<ParticleSystem>();
    SkeletonData::registerBundleType();
}

}  // namespace Platform
