/*
 * Caps how many template copies are out at once. pop reserves a place in currentCount_ and records
 * the object in handedOut_; push needs that record to free the place. lockObj guards both, but is
 * released before the base pool is called.
 */
#include "framework/host/pool/MaxCappedSceneObjectPool.h"

#include <exception>
#include <utility>

#include "framework/foundation/LogUtil.h"
#include "framework/host/pool/BasicSceneObjectPool.h"

namespace LumHost {

MaxCappedSceneObjectPool::MaxCappedSceneObjectPool(std::shared_ptr<Platform::SceneObject> templateObject,
                                                   std::int32_t maxCap)
    : GeneratorSceneObjectPool(BasicSceneObjectPool::makeParent(templateObject),
                               BasicSceneObjectPool::generatorFor(templateObject), maxCap),
      templateObject_(std::move(templateObject)),
      maxCap_(maxCap) {}

std::shared_ptr<PoolSceneObject> MaxCappedSceneObjectPool::pop() {
    {
        const std::scoped_lock lock(lockObj);
        // Checking and reserving under one lock stops two callers taking the last place: with
        // maxCap_ 2 and one copy out, the first raises the count to 2 and the second gets none.
        if (currentCount_ >= maxCap_) return nullptr;
        ++currentCount_;
    }
    std::shared_ptr<PoolSceneObject> obj;
    try {
        obj = GeneratorSceneObjectPool::pop();
    } catch (...) {
        const std::scoped_lock lock(lockObj);
        // Gives the reserved place back, or each failed pop would shrink the cap for good.
        --currentCount_;
        throw;
    }
    const std::scoped_lock lock(lockObj);
    handedOut_.insert(obj);
    return obj;
}

void MaxCappedSceneObjectPool::push(std::shared_ptr<PoolSceneObject> obj) {
    if (!obj) return;
    {
        const std::scoped_lock lock(lockObj);
        // Erasing the record makes a second push of the same object fail here, so the count drops
        // once per pop.
        if (handedOut_.erase(obj) == 0) {
            LumEngine::LogUtil::logError("Object was not taken from this pool: " + templateObject_->name() + "Pool");
            return;
        }
        --currentCount_;
    }
    // A destroyed copy only frees its place.
    if (!Platform::exists(obj) || !Platform::exists(obj->sceneObject())) return;
    GeneratorSceneObjectPool::push(std::move(obj));
}

void MaxCappedSceneObjectPool::preload(std::int32_t size, Action customAction) {
    // size is a total, not an addition: with 3 already generated, preload(5) makes 2 more.
    for (; generatedNum_ < size; ++generatedNum_) {
        std::shared_ptr<PoolSceneObject> obj = create();
        if (customAction) customAction(*obj);
        // Calls the base push directly, since this class's own push refuses objects missing from
        // handedOut_.
        GeneratorSceneObjectPool::push(std::move(obj));
    }
}

std::int32_t MaxCappedSceneObjectPool::currentCount() const {
    const std::scoped_lock lock(lockObj);
    return currentCount_;
}

void MaxCappedSceneObjectPool::setCurrentCount(std::int32_t count) {
    const std::scoped_lock lock(lockObj);
    // Changes the number only; handedOut_ stays as it is.
    currentCount_ = count;
}

}  // namespace LumHost
