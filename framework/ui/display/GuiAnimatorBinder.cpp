#include "framework/ui/display/GuiAnimatorBinder.h"

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ElementValues.h"

namespace LumHost::UI {

void GuiAnimatorBinder::awake() {
    if (!myAnimator) myAnimator = getComponent<Platform::Animator>();
}

void GuiAnimatorBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (canChangeState) {
        if (!stateChanged) stateChanged = [this](const Dynamic& value) { changeState(value.as<std::string>()); };
        monitorProperty(BinderProperty::animatorStateProperty, stateChanged);
    }
    if (canChangeParameter) {
        if (!parameterChanged) {
            parameterChanged = [this](const Dynamic& value) {
                const auto parameter = unboxed<AnimatorElement::Parameter>(value);
                if (!myAnimator) return;
                const Dynamic& held = parameter.b();
                switch (held.kind()) {
                    case Dynamic::Kind::Float: myAnimator->setFloat(parameter.a(), held.as<float>()); break;
                    case Dynamic::Kind::Int32: myAnimator->setInteger(parameter.a(), held.as<std::int32_t>()); break;
                    case Dynamic::Kind::Bool: myAnimator->setBool(parameter.a(), held.as<bool>()); break;
                    default: break;  // other kinds have no animator parameter
                }
            };
        }
        monitorProperty(BinderProperty::animatorParameterProperty, parameterChanged);
    }
    if (canChangeSpeed) {
        if (!speedChanged) {
            speedChanged = [this](const Dynamic& value) {
                const float speed = value.as<float>();
                if (myAnimator) myAnimator->speed = speed;
            };
        }
        monitorProperty(BinderProperty::animatorSpeedProperty, speedChanged);
    }
    if (canSetTrigger) {
        if (!triggerChanged) {
            triggerChanged = [this](const Dynamic& value) {
                const auto trigger = value.as<std::string>();
                managedState_.reset();
                if (myAnimator) myAnimator->setTrigger(trigger);
            };
        }
        monitorProperty(BinderProperty::animatorTriggerProperty, triggerChanged);
    }
}

void GuiAnimatorBinder::changeState(const std::string& stateName) {
    if (!myAnimator) return;
    managedState_ = stateName;
    lastState = myAnimator->getCurrentAnimatorStateInfo(0);
    myAnimator->play(stateName);
}

void GuiAnimatorBinder::lateUpdate() {
    if (!callbackOnFinish || !managedState_ || !myAnimator) return;
    const Platform::AnimatorStateInfo current = myAnimator->getCurrentAnimatorStateInfo(0);
    if (current.fullPathHash != lastState.fullPathHash && lastState.isName(*managedState_)) {
        managedState_.reset();
        fireCallback(BinderProperty::animationEndCallbackProperty);
    }
    lastState = current;
}

}  // namespace LumHost::UI
