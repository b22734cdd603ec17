/*
 * Publishes animator commands as property values for a binder to follow, and takes the end of the
 * animation back as a callback.
 */
#include "framework/ui/element/AnimatorElement.h"

#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/element/ElementValues.h"

namespace LumHost::UI {

void AnimatorElement::setAnimatorState(const std::string& state) { set(BinderProperty::animatorStateProperty, state); }

void AnimatorElement::setTrigger(const std::string& triggerName) {
    set(BinderProperty::animatorTriggerProperty, triggerName);
}

// Name and value travel boxed as one pair under a single key, so a reader never sees a name with
// another parameter's value.
void AnimatorElement::setParameter(const std::string& name, const Dynamic& value) {
    set(BinderProperty::animatorParameterProperty, boxed(Parameter(name, value)));
}

void AnimatorElement::setSpeed(float speed) { set(BinderProperty::animatorSpeedProperty, speed); }

void AnimatorElement::setFinishCallback(LumEngine::concurrent::Procedure<> action) {
    finishAction = std::move(action);
    // The lambda reads finishAction when it runs, so it calls the action stored last; it captures
    // this and is valid only while the element lives.
    setCallback(BinderProperty::animationEndCallbackProperty,
                [this](const Dynamic&, const std::vector<Dynamic>&) { finishAction(); });
}

}  // namespace LumHost::UI
