/*
 * Loads effect templates into pools and hands out effects as cancellable handles. Each name maps
 * to the future of its pool, stored as soon as loading starts, so requests made meanwhile wait on
 * the same load. Once the pool is there, an emission pops an effect, runs the caller's placement
 * on it and wraps it in a handle that gives it back. The two placing variants differ only in the
 * placement function they pass to emitEffect.
 */
#include "framework/host/fx/EffectFactory.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "framework/host/pool/BasicSceneObjectPool.h"
#include "framework/host/pool/MaxCappedSceneObjectPool.h"
#include "framework/host/resources/LocalResourceLoader.h"
#include "platform/Engine.h"

namespace LumEngine::fx {

namespace {

std::unique_ptr<EffectFactory>& slot() {
    static NoDestructor<std::unique_ptr<EffectFactory>> held;
    return *held;
}

// Gives the effect back to its pool. A destroyed effect cannot wait in a pool
// again; a capped pool still frees the place it held.
void giveBack(const std::shared_ptr<EffectFactory::Pool>& pool,
              const std::shared_ptr<LumHost::PoolSceneObject>& effect) {
    // Either the pooled component or its scene object may be gone, for example when an effect was
    // attached to an object that was destroyed with its children.
    const bool destroyed = !Platform::exists(effect) || !Platform::exists(effect->sceneObject());
    if (destroyed && !std::dynamic_pointer_cast<LumHost::MaxCappedSceneObjectPool>(pool)) return;
    pool->push(effect);
}

}  // namespace

EffectFactory& EffectFactory::instance() {
    auto& held = slot();
    // The pools and their parent object belong to this instance, so after a reset the next call
    // starts with no pools and a new parent.
    if (!held) held = std::make_unique<EffectFactory>(Key{});
    return *held;
}

void EffectFactory::resetForTests() { slot().reset(); }

EffectFactory::EffectFactory(Key) : parentGO_(Platform::SceneObject::create("EffectFactoryPool")) {
    Platform::Engine::current().scene().keepAcrossLoads(parentGO_);
}

concurrent::FutureWithProgress<std::any> EffectFactory::initEffectPool(const std::string& effectName, std::int32_t size,
                                                                       bool capped) {
    // The first call for a name decides: after a request for 5 uncapped, one for 10 capped changes
    // nothing. A pool still loading, or one that failed, also counts as present.
    if (effectPools.contains(effectName)) return concurrent::FuturesWithProgress::success(std::any(true));
    // The callback takes its own reference to the parent rather than the factory, so it can finish
    // even if the factory is reset during the load.
    const auto parent = parentGO_;
    const PoolFuture pool =
        LumHost::loader::LocalResourceLoader::instance()
            .loadTemplateAsync(effectName)
            .map([effectName, size, capped,
                  parent](const std::shared_ptr<Platform::SceneObject>& templateObject) -> std::shared_ptr<Pool> {
                // Throwing inside map turns a missing template into a failed pool future, which
                // later emissions of that name then receive.
                if (!templateObject) throw LumException("Effect template not found: " + effectName);
                std::shared_ptr<Pool> made;
                if (capped) {
                    made = std::make_shared<LumHost::MaxCappedSceneObjectPool>(templateObject, size);
                } else {
                    made = std::make_shared<LumHost::BasicSceneObjectPool>(templateObject, size);
                }
                // Puts the pool's own parent under the factory's object, which is kept across
                // scene loads, so the pool stays with it.
                made->parent()->transform()->setParent(parent->transform());
                return made;
            });
    pool.onFailure([](std::exception_ptr failure) { LogUtil::logException(std::move(failure)); });
    // Stored whether or not the load has finished; emitEffect looks the name up right after this
    // call and relies on the entry being there.
    effectPools.emplace(effectName, pool);
    return concurrent::Futures::asAny(pool);
}

EffectFactory::EffectFuture EffectFactory::emitEffect(const std::string& effectName, float duration, SetUp setUpTrans) {
    // The returned future can be dropped because the pool's own future, read on the next line,
    // carries the same outcome.
    if (!effectPools.contains(effectName)) static_cast<void>(initEffectPool(effectName, 5, false));
    const concurrent::Future<std::shared_ptr<Pool>> pool = effectPools.at(effectName);
    return pool.flatmap([effectName, duration, setUpTrans = std::move(setUpTrans)](const std::shared_ptr<Pool>& from) {
        // The effect is taken when the pool is ready, not when emitEffect is called. Emissions
        // queued during loading each pop their own, and a cap is tested at that moment.
        const std::shared_ptr<LumHost::PoolSceneObject> effect = from->pop();
        // A pop without an effect fails this emission only; the pool stays usable, and a later
        // call can succeed once an effect has come back.
        if (!effect) throw LumException(fmt::format(fmt::runtime("Effect [{0}] has been max capped"), effectName));
        try {
            if (setUpTrans) setUpTrans(effect->transform());
        } catch (...) {
            giveBack(from, effect);  // an effect nobody holds must not stay out
            throw;
        }
        // The release function holds both the pool and the effect, so the handle can still return
        // it after the factory has forgotten the pool.
        const auto handle =
            std::make_shared<EffectObject>(effect->sceneObject(), [from, effect] { giveBack(from, effect); });
        // The scheduled task holds the handle, so a timed effect is returned even if the caller
        // drops it. With 0 or less no timer is set and the return is left to the handle. After an
        // early cancel the timer's own cancel gives nothing back twice.
        if (duration > 0.0f)
            static_cast<void>(scheduler::SchedulerFactory::getScheduler()->addFixTimeSchedule(
                duration, [handle] { handle->cancel(); }));
        return concurrent::Futures::success(handle);
    });
}

EffectFactory::EffectFuture EffectFactory::emitEffectToWorld(const std::string& effectName, float duration,
                                                             Platform::Vector3 position,
                                                             Platform::Quaternion rotation) {
    // Position and rotation are captured by value, as the placement may run long after this call,
    // once the template has loaded.
    return emitEffect(effectName, duration, [position, rotation](const std::shared_ptr<Platform::Transform>& placed) {
        placed->setPosition(position);
        placed->setRotation(rotation);
    });
}

EffectFactory::EffectFuture EffectFactory::emitEffectAtTransform(const std::string& effectName, float duration,
                                                                 Platform::Vector3 localPosition,
                                                                 Platform::Quaternion localRotation,
                                                                 std::shared_ptr<Platform::Transform> attachTo) {
    return emitEffect(effectName, duration,
                      [localPosition, localRotation,
                       attachTo = std::move(attachTo)](const std::shared_ptr<Platform::Transform>& placed) {
                          // The parent comes first because the local values are relative to it: a
                          // local position of (0, 1, 0) means one unit along attachTo's own y
                          // axis. Set earlier, they would describe a place under the previous
                          // parent.
                          placed->setParent(attachTo);
                          placed->setLocalPosition(localPosition);
                          placed->setLocalRotation(localRotation);
                      });
}

}  // namespace LumEngine::fx
