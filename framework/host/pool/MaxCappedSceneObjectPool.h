#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_set>

#include "framework/host/pool/GeneratorSceneObjectPool.h"
#include "framework/host/pool/PoolSceneObject.h"

namespace LumHost {

// A basic pool of a template's copies that hands out at most maxCap at a
// time: `pop` gives none while maxCap copies are out. Only objects it handed
// out count: pushing one frees its place (a destroyed one is not parked
// again); pushing anything else is logged and ignored. The count and the
// record of handed-out objects are guarded by a lock; the objects' hooks run
// outside it.
class MaxCappedSceneObjectPool : public GeneratorSceneObjectPool<PoolSceneObject> {
public:
    // Makes maxCap copies at once. Throws ArgumentNullException without a template.
    MaxCappedSceneObjectPool(std::shared_ptr<Platform::SceneObject> templateObject, std::int32_t maxCap);

    // A copy, or none when maxCap copies are out.
    [[nodiscard]] std::shared_ptr<PoolSceneObject> pop() override;
    void push(std::shared_ptr<PoolSceneObject> obj) override;
    // New copies go straight in: they were never out.
    using GeneratorSceneObjectPool::preload;
    void preload(std::int32_t size, Action customAction) override;

    [[nodiscard]] const std::shared_ptr<Platform::SceneObject>& template_() const noexcept { return templateObject_; }
    [[nodiscard]] std::int32_t maxCap() const noexcept { return maxCap_; }
    // How many copies are out now.
    [[nodiscard]] std::int32_t currentCount() const;
    void setCurrentCount(std::int32_t count);

private:
    std::shared_ptr<Platform::SceneObject> templateObject_;
    std::int32_t maxCap_;
    mutable std::mutex lockObj;
    std::int32_t currentCount_ = 0;
    std::unordered_set<std::shared_ptr<PoolSceneObject>> handedOut_;
};

}  // namespace LumHost
