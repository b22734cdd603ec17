/*
 * Runs a tween from a timer that advances only while the component is enabled. Play and reset
 * values arrive as ids and are ignored unless they equal tweenId; a null value counts as the empty
 * id.
 */
#include "framework/ui/display/TweenBinder.h"

#include "framework/ui/binder/BinderProperty.h"
#include "platform/Engine.h"

namespace LumHost::UI {

void TweenBinder::start() {
    setEnabled(false);
    static_cast<void>(findScope());
    monitorProperties();
    // Read once here, so a length changed later does not move the end of the tween.
    duration_ = getDuration();
}

void TweenBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (!playChanged) {
        playChanged = [this](const Dynamic& value) { startTween(value.isNull() ? "" : value.as<std::string>()); };
        resetChanged = [this](const Dynamic& value) { resetTween(value.isNull() ? "" : value.as<std::string>()); };
    }
    monitorProperty(BinderProperty::playTweenProperty, playChanged);
    monitorProperty(BinderProperty::playTweenResetProperty, resetChanged);
}

void TweenBinder::startTween(const std::string& id) {
    if (id != tweenId) return;
    timer_ = 0.0f;
    doTween(0.0f);
    setEnabled(true);
    onStartTween();
}

void TweenBinder::resetTween(const std::string& id) {
    if (id != tweenId) return;
    timer_ = 0.0f;
    setEnabled(false);
    onResetTween();
}

void TweenBinder::update() {
    doTween(timer_);
    // With a length of 1 and frames of 0.4 seconds, the times shown are 0, 0.4, 0.8 and 1.2, and
    // the last one ends the tween.
    if (timer_ >= duration_) {
        // Disabled before the report, so a callback that starts the tween again leaves it running.
        setEnabled(false);
        fireCallback(BinderProperty::tweenFinishCBProperty, {Dynamic(tweenId)});
        return;
    }
    timer_ += Platform::Engine::current().time().deltaTime();
}

}  // namespace LumHost::UI
