#pragma once

#include <memory>

#include "framework/foundation/pooling/IObjectPool.h"
#include "framework/host/pool/IPoolableBehaviour.h"
#include "platform/Behaviour.h"

namespace Brask::Quarvel {

// A scene behaviour kept in a pool of Self (a BehaviourPool): it knows its
// pool and whether it waits there, and `recycle` hands it back.
template <class Self>
class PooledBehaviour : public Platform::Behaviour, public LumHost::IPoolableBehaviour {
public:
    using PoolInterface = LumEngine::pooling::IObjectPool<Self>;

    [[nodiscard]] bool inPool() const override { return inPool_; }
    void setInPool(bool value) override { inPool_ = value; }
    [[nodiscard]] std::shared_ptr<PoolInterface> pool() const noexcept { return pool_.lock(); }
    void setPool(const std::shared_ptr<PoolInterface>& pool) noexcept { pool_ = pool; }

    // Back into its pool; nothing when the pool is gone or it waits there already.
    virtual void recycle() {
        const auto home = pool_.lock();
        if (!home || inPool_) return;
        home->push(this->template selfAs<Self>());
        inPool_ = true;
    }

private:
    std::weak_ptr<PoolInterface> pool_;
    bool inPool_ = false;
};

}  // namespace Brask::Quarvel
