#pragma once

#include <string>

#include "framework/host/statemachine/State.h"
#include "game/mine/character/AnimatedCharacterController.h"

namespace Brask::Quarvel {

// A state of a character's machine that plays its animation when entered.
// The animation name and loop flag are template data.
template <class A, class CSM>
class AnimatedCharacterState : public LumGameEngine::State<A> {
public:
    using typename LumGameEngine::State<A>::StateRef;
    using typename LumGameEngine::State<A>::Param;

    std::string animationName;
    bool loop = false;
    bool playOnEnter = true;

    // The character on the same scene object; none when it has none.
    [[nodiscard]] AnimatedCharacterController<CSM>* animCharCtrl() {
        if (!animCharCtrl_) animCharCtrl_ = this->template getComponent<AnimatedCharacterController<CSM>>().get();
        return animCharCtrl_;
    }

protected:
    void _onEnter(const StateRef& /*prevState*/, const Param& /*param*/) override {
        if (animationName.empty() || !playOnEnter) return;
        if (auto* const character = animCharCtrl()) character->playAnim(animationName, loop);
    }

private:
    AnimatedCharacterController<CSM>* animCharCtrl_ = nullptr;  // a sibling component
};

}  // namespace Brask::Quarvel
