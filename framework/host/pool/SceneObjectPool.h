#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/pooling/ObjectPool.h"
#include "framework/host/pool/PoolHooks.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace LumHost {

// A pool of components whose scene objects wait inactive under `parent`, an
// object that survives scene loads. A returned object is cleared (the clear
// action), deactivated and parked under the parent, keeping its world
// position; a taken one is activated where it is (until the taker moves it),
// unless auto-activation is off. Failing hooks are logged and swallowed.
// Main thread only.
template <std::derived_from<Platform::Component> T>
class SceneObjectPool : public LumEngine::pooling::ObjectPool<T> {
    using Base = LumEngine::pooling::ObjectPool<T>;

public:
    using typename Base::Action;
    using typename Base::CreateFn;

    // Under a new parent object named "SceneObjectPool". Needs a running engine.
    SceneObjectPool(CreateFn generator, std::int32_t initSize)
        : SceneObjectPool(Platform::SceneObject::create("SceneObjectPool"), std::move(generator), initSize) {}
    // Under parent, with a clear action that does nothing.
    SceneObjectPool(std::shared_ptr<Platform::SceneObject> parent, CreateFn generator, std::int32_t initSize)
        : SceneObjectPool(std::move(parent), std::move(generator), Action([](T&) {}), initSize) {}
    // Under parent; clearAction resets each returned object. Makes initSize
    // objects at once. Throws ArgumentNullException without a parent.
    SceneObjectPool(std::shared_ptr<Platform::SceneObject> parent, CreateFn generator, Action clearAction,
                    std::int32_t initSize)
        : parent_(std::move(parent)) {
        if (!parent_) throw LumEngine::ArgumentNullException("A scene-object pool needs a parent object");
        this->createFn = std::move(generator);
        this->deactivateFn = [this, clearAction = std::move(clearAction)](T& obj) {
            detail::callLogged([&] {
                if (clearAction) clearAction(obj);
                const auto owner = detail::sceneObjectOf(obj);
                owner->setActive(false);
                owner->transform()->setParent(parent_->transform());
            });
        };
        this->activateFn = [](T& obj) { detail::callLogged([&] { detail::sceneObjectOf(obj)->setActive(true); }); };
        this->onPoolDispose = [](T& obj) { Platform::destroy(obj.sceneObject()); };
        autoActivateFn_ = this->activateFn;
        this->preload(initSize);
        // A parent placed under another object lives as long as that object's root.
        if (!parent_->transform()->parent()) Platform::Engine::current().scene().keepAcrossLoads(parent_);
    }

    // true: taken objects are activated (the default); false: they stay
    // inactive where they were parked.
    void setAutoActivate(bool autoActivate) { this->activateFn = autoActivate ? autoActivateFn_ : emptyFn(); }

    // Destroys the parent (and the objects parked under it), then disposes of
    // the pool; it must not be used afterwards.
    void dispose() override {
        Platform::destroy(parent_);
        Base::dispose();
    }

    // Where waiting objects are parked.
    [[nodiscard]] const std::shared_ptr<Platform::SceneObject>& parent() const noexcept { return parent_; }

private:
    [[nodiscard]] static Action emptyFn() {
        return [](T&) {};
    }

    std::shared_ptr<Platform::SceneObject> parent_;
    Action autoActivateFn_;
};

}  // namespace LumHost
