#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/Animator.h"

namespace LumHost::UI {

// Drives an animator: the state to play, triggers, parameters and speed.
// With `callbackOnFinish` it reports "animationEndCallback" in the first
// frame after the animator has left the state played through
// "animatorState"; entering it is not reported, and a trigger cancels the
// report.
class GuiAnimatorBinder : public GuiBinder {
public:
    // Set in the scene, else the animator on the binder's own object.
    std::shared_ptr<Platform::Animator> myAnimator;
    // Follow "animatorState".
    bool canChangeState = true;
    // Follow "animatorParam".
    bool canChangeParameter = false;
    // Follow "animatorSpeed".
    bool canChangeSpeed = false;
    // Follow "animatorTrigger".
    bool canSetTrigger = false;
    // Report leaving the played state.
    bool callbackOnFinish = false;

    void monitorProperties() override;

    // Plays the state and tracks it for the report.
    void changeState(const std::string& stateName);

    // The state played through "animatorState" and not yet reported.
    [[nodiscard]] const std::optional<std::string>& managedState() const noexcept { return managedState_; }

protected:
    void awake() override;
    // After the animators' updates, so the check sees this frame's state.
    void lateUpdate() override;

private:
    Platform::AnimatorStateInfo lastState;
    std::optional<std::string> managedState_;
    ValueCallback stateChanged;
    ValueCallback parameterChanged;
    ValueCallback speedChanged;
    ValueCallback triggerChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiAnimatorBinder>) {
    using T = GuiAnimatorBinder;
    return describeBinder<T>("LumHost.UI.GuiAnimatorBinder", Platform::makeField<T>("myAnimator", &T::myAnimator),
                             Platform::makeField<T>("canChangeState", &T::canChangeState),
                             Platform::makeField<T>("canChangeParameter", &T::canChangeParameter),
                             Platform::makeField<T>("canChangeSpeed", &T::canChangeSpeed),
                             Platform::makeField<T>("canSetTrigger", &T::canSetTrigger),
                             Platform::makeField<T>("callbackOnFinish", &T::callbackOnFinish));
}

}  // namespace LumHost::UI
