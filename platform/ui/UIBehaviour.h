#pragma once

#include "platform/Behaviour.h"

namespace Platform {

// A behaviour that also hears the UI layout's calls: its rectangle was
// resized, its parent changed, an animation applied values to it. The
// stand-in's layout and animation code (and tests) make the calls through
// the `notify` hooks; each reaches the component only while it is enabled
// and active.
class UIBehaviour : public Behaviour {
public:
    void notifyRectTransformDimensionsChange() {
        if (isActiveAndEnabled()) onRectTransformDimensionsChange();
    }
    void notifyTransformParentChanged() {
        if (isActiveAndEnabled()) onTransformParentChanged();
    }
    void notifyDidApplyAnimationProperties() {
        if (isActiveAndEnabled()) onDidApplyAnimationProperties();
    }

protected:
    UIBehaviour() = default;

    virtual void onRectTransformDimensionsChange() {}
    virtual void onTransformParentChanged() {}
    virtual void onDidApplyAnimationProperties() {}
};

}  // namespace Platform
