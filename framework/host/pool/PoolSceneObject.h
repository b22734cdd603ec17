#pragma once

#include "framework/foundation/pooling/IPoolObject.h"
#include "platform/Behaviour.h"

namespace LumHost {

// Marks a clone as owned by a scene-object pool; the handle those pools give out.
class PoolSceneObject : public Platform::Behaviour, public LumEngine::pooling::IPoolObject {
public:
    // Nothing to reset.
    void clear() override {}
};

}  // namespace LumHost
