#pragma once

#include "framework/foundation/pooling/IObjectPool.h"
#include "framework/host/pool/IPoolableBehaviour.h"
#include "game/mine/character/BaseCharacterController.h"
#include "game/mine/character/PoolLink.h"

namespace Brask::Quarvel {

// A character that lives in a `BehaviourPool`: disabled while it waits
// there, started when taken out, cleared when given back.
template <class CSM>
class PoolableCharacterController : public BaseCharacterController<CSM>, public LumHost::IPoolableBehaviour {
    using Base = BaseCharacterController<CSM>;

public:
    // Enabled, out of the pool, then the machine starts.
    void start_() override {
        this->setEnabled(true);
        link_.setInPool(false);
        Base::start_();
    }
    [[nodiscard]] bool inPool() const override { return link_.inPool(); }
    void setInPool(bool value) override { link_.setInPool(value); }
    // Drops the machine's current state and queued change and clears every state.
    void clear() override { this->stateMachine().clear(); }

    // The pool that made this character; it counts as in the pool. Each
    // pool's factory calls it on a new copy.
    void assignPool(const LumEngine::pooling::IObjectPool<>& pool) { link_.assign(pool); }
    // Back into the pool that made it.
    void recycle() { link_.pushBack(this->template selfAs<PoolableCharacterController>()); }

protected:
    void awake() override {
        Base::awake();
        this->setEnabled(false);
    }

private:
    PoolLink link_;
};

}  // namespace Brask::Quarvel
