#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/pooling/IObjectPool.h"
#include "framework/foundation/pooling/PoolObjectRef.h"

namespace Brask::Quarvel {

// What a pooled scene behaviour knows of its pool: which pool made it (held
// weakly, the pool owns its idle objects) and whether it sits there now.
class PoolLink {
public:
    // The pool that made the object; the object counts as in it.
    void assign(const LumEngine::pooling::IObjectPool<>& pool) {
        pool_ = pool.weakRef();
        inPool_ = true;
    }
    [[nodiscard]] bool inPool() const noexcept { return inPool_; }
    void setInPool(bool value) noexcept { inPool_ = value; }
    [[nodiscard]] bool hasPool() const noexcept { return !pool_.expired(); }

    // Hands object back to its pool (nothing when the pool is gone); it
    // counts as in the pool afterwards.
    void pushBack(LumEngine::pooling::PoolObjectRef object) {
        if (const auto pool = pool_.lock()) pool->pushUnsafe(std::move(object));
        inPool_ = true;
    }

private:
    std::weak_ptr<LumEngine::pooling::IObjectPool<>> pool_;
    bool inPool_ = false;
};

}  // namespace Brask::Quarvel
