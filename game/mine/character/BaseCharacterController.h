#pragma once

#include "framework/foundation/LumException.h"
#include "platform/Behaviour.h"

namespace Brask::Quarvel {

// A character of the mine: a scene behaviour driven by the component state
// machine CSM on its own scene object. Main thread only.
template <class CSM>
class BaseCharacterController : public Platform::Behaviour {
public:
    // Starts the machine: every state starts, then the default state (the
    // lowest id) is entered.
    virtual void start_() { stateMachine().start_(); }

    // The machine on the same scene object. Throws InvalidOperationException
    // when the object has none.
    [[nodiscard]] CSM& stateMachine() {
        if (!stateMachine_) {
            stateMachine_ = this->template getComponent<CSM>().get();
            if (!stateMachine_)
                throw LumEngine::InvalidOperationException("A character needs its state machine on its scene object");
        }
        return *stateMachine_;
    }

protected:
    void awake() override { static_cast<void>(stateMachine()); }

private:
    CSM* stateMachine_ = nullptr;  // a sibling component: lives as long as this one
};

}  // namespace Brask::Quarvel
