#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/pooling/IPoolObject.h"
#include "framework/host/pool/SceneObjectPool.h"

namespace LumHost {

// A scene-object pool of objects that reset themselves: the clear action is
// the object's own `clear`.
template <class T>
requires std::derived_from<T, Platform::Component> && std::derived_from<T, LumEngine::pooling::IPoolObject>
class GeneratorSceneObjectPool : public SceneObjectPool<T> {
public:
    using typename SceneObjectPool<T>::CreateFn;

    // Under a new parent object named "SceneObjectPool".
    GeneratorSceneObjectPool(CreateFn generator, std::int32_t initSize)
        : GeneratorSceneObjectPool(Platform::SceneObject::create("SceneObjectPool"), std::move(generator), initSize) {}
    GeneratorSceneObjectPool(std::shared_ptr<Platform::SceneObject> parent, CreateFn generator, std::int32_t initSize)
        : SceneObjectPool<T>(
              std::move(parent), std::move(generator), [](T& obj) { obj.clear(); }, initSize) {}
};

}  // namespace LumHost
