#pragma once

#include <memory>

#include "framework/host/statemachine/GameFlowState.h"

namespace Brask::Quarvel {

// A game-flow state whose class has one object, reachable as `instance`:
// the one that was constructed last (DevStateMachine::init makes each once).
// The machine owns the object; `instance` does not keep it alive.
template <class A, class S>
class SingletonGameFlowState : public LumEngine::GameFlowState<S> {
public:
    ~SingletonGameFlowState() override {
        if (current() == this) current() = nullptr;
    }

    // The object of class A, or none before it was made or after it went.
    [[nodiscard]] static std::shared_ptr<A> instance() {
        auto* const object = current();
        if (!object) return nullptr;
        return std::static_pointer_cast<A>(object->shared_from_this());
    }

protected:
    SingletonGameFlowState() { current() = this; }

private:
    // The object lives as long as its machine holds it; the pointer goes with it.
    static SingletonGameFlowState*& current() {
        static SingletonGameFlowState* object = nullptr;
        return object;
    }
};

}  // namespace Brask::Quarvel
