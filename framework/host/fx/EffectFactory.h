#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/fx/EffectObject.h"
#include "framework/host/pool/GeneratorSceneObjectPool.h"
#include "framework/host/pool/PoolSceneObject.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace LumEngine::fx {

// Emits pooled visual effects: one pool per effect template, loaded from the
// built-in resources by its path on first use, whose parent object lives
// under "EffectFactoryPool" (kept across scene loads). An emitted effect is
// placed by the caller and handed back as an EffectObject that returns it to
// its pool once, when cancelled or when its duration runs out. Main thread only.
class EffectFactory {
    struct Key {
        explicit Key() = default;
    };

public:
    using Pool = LumHost::GeneratorSceneObjectPool<LumHost::PoolSceneObject>;
    using PoolFuture = concurrent::FutureWithProgress<std::shared_ptr<Pool>>;
    using EffectFuture = concurrent::Future<std::shared_ptr<EffectObject>>;
    using SetUp = concurrent::Procedure<const std::shared_ptr<Platform::Transform>&>;

    // The one factory, made on first use (in the engine that runs then).
    [[nodiscard]] static EffectFactory& instance();
    // Test only: forgets the factory and its pools.
    static void resetForTests();

    explicit EffectFactory(Key);
    EffectFactory(const EffectFactory&) = delete;
    EffectFactory& operator=(const EffectFactory&) = delete;

    // Marks the factory loaded; loads nothing.
    void preload() noexcept { loaded_ = true; }
    [[nodiscard]] bool loaded() const noexcept { return loaded_; }

    // The pool of the template at effectName: capped ones hand out at most
    // size effects at a time, the others start with size. Resolves with the
    // new pool, or at once with true when the name has a pool (which stays as
    // it is). A template that cannot be found fails the pool with "Effect
    // template not found: " and the name; a failed pool is logged once and
    // stays failed.
    [[nodiscard]] concurrent::FutureWithProgress<std::any> initEffectPool(const std::string& effectName,
                                                                          std::int32_t size, bool capped);

    // An effect from the name's pool (made uncapped with 5 when missing),
    // placed by setUpTrans, returned to its pool after duration seconds
    // (above 0) of fixed time or when cancelled. Fails with the pool's
    // failure, or with "Effect [name] has been max capped".
    [[nodiscard]] EffectFuture emitEffect(const std::string& effectName, float duration, SetUp setUpTrans);
    // An effect at a world position and rotation (left under its pool's parent).
    [[nodiscard]] EffectFuture emitEffectToWorld(const std::string& effectName, float duration,
                                                 Platform::Vector3 position, Platform::Quaternion rotation);
    // An effect moved under attachTo at a local position and rotation.
    [[nodiscard]] EffectFuture emitEffectAtTransform(const std::string& effectName, float duration,
                                                     Platform::Vector3 localPosition,
                                                     Platform::Quaternion localRotation,
                                                     std::shared_ptr<Platform::Transform> attachTo);

    // The object the pools' parents live under.
    [[nodiscard]] const std::shared_ptr<Platform::SceneObject>& parentGO() const noexcept { return parentGO_; }

private:
    std::unordered_map<std::string, PoolFuture> effectPools;
    std::shared_ptr<Platform::SceneObject> parentGO_;
    bool loaded_ = false;
};

}  // namespace LumEngine::fx
