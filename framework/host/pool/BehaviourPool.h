#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/pooling/ObjectPool.h"
#include "framework/host/pool/IPoolableBehaviour.h"
#include "framework/host/pool/PoolHooks.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace LumHost {

// A pool of scene behaviours. Waiting objects are inactive under `root`, a
// scene object named after the pool that survives scene loads. A taken object
// is detached to the scene root, marked out and told to start (it activates
// itself); a returned one is marked in, cleared, deactivated and parked under
// the root, keeping its world position. A failing hook is logged and the push
// or pop goes on. A push of an object that is already in a pool is logged and
// ignored, so it can never be handed to two takers. Main thread only.
template <class T>
requires std::derived_from<T, Platform::Behaviour> && std::derived_from<T, IPoolableBehaviour>
class BehaviourPool : public LumEngine::pooling::ObjectPool<T> {
    using Base = LumEngine::pooling::ObjectPool<T>;

public:
    using typename Base::Action;
    using typename Base::CreateFn;

    // An empty pool whose objects come from generator; nothing is preloaded.
    // Needs a running engine (for the root object).
    BehaviourPool(std::string poolName, CreateFn generator)
        : root_(Platform::SceneObject::create(std::move(poolName))) {
        Platform::Engine::current().scene().keepAcrossLoads(root_);
        this->createFn = std::move(generator);
        this->deactivateFn = [this](T& obj) {
            detail::callLogged([&] {
                obj.setInPool(true);
                obj.clear();
                hideSceneObject(obj);
            });
        };
        this->activateFn = [this](T& obj) {
            detail::callLogged([&] {
                obj.setInPool(false);
                unhideSceneObject(obj);
                obj.start_();
            });
        };
        this->onPoolDispose = [](T& obj) { Platform::destroy(obj.sceneObject()); };
    }

    // Logs and ignores an object already in a pool; otherwise as the base.
    void push(std::shared_ptr<T> obj) override {
        if (obj && obj->inPool()) {
            LumEngine::LogUtil::logError("Error! Object is already in pool! " + LumEngine::typeName<T>());
            return;
        }
        Base::push(std::move(obj));
    }

    using Base::preload;
    // A new object has never been out: a generator may mark it as in the pool
    // already, so it is marked out before its first push.
    void preload(std::int32_t size, Action customAction) override {
        Base::preload(size, [customAction = std::move(customAction)](T& obj) {
            obj.setInPool(false);
            if (customAction) customAction(obj);
        });
    }

    // Destroys the root (and the objects parked under it), then disposes of
    // the pool; it must not be used afterwards.
    void dispose() override {
        Platform::destroy(root_);
        Base::dispose();
    }

    // Where waiting objects are parked.
    [[nodiscard]] const std::shared_ptr<Platform::SceneObject>& root() const noexcept { return root_; }

    // Deactivates the object and parks it under the root, keeping its world position.
    virtual void hideSceneObject(T& obj) {
        const auto owner = detail::sceneObjectOf(obj);
        owner->setActive(false);
        owner->transform()->setParent(root_->transform());
    }
    // Detaches the object to the scene root, keeping its world position.
    virtual void unhideSceneObject(T& obj) { detail::sceneObjectOf(obj)->transform()->setParent(nullptr); }

private:
    std::shared_ptr<Platform::SceneObject> root_;
};

}  // namespace LumHost
