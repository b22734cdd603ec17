/*
 * Two binders tie view-model properties to skeletal graphics: one copies a number into an
 * animation's time scale, the other treats a property as a trigger that recycles models. Both look
 * up their targets in awake and subscribe in monitorProperties, creating each callback once and
 * reusing it on later calls.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/binder/GuiBinder.h"
#include "game/shell/uimodel/StaticUISkel.h"
#include "platform/ui/SkeletonGraphic.h"

namespace Brask::Quarvel {

// The speed of its object's skeletal animation, from "timeScale".
class SkeleAnimationBinder : public LumHost::UI::GuiBinder {
public:
    void monitorProperties() override {
        GuiBinder::monitorProperties();
        if (!timeScaleChanged) {
            timeScaleChanged = [this](const LumEngine::Dynamic& value) {
                if (animation) animation->timeScale = value.as<float>();
            };
        }
        monitorProperty("timeScale", timeScaleChanged);
    }

    std::shared_ptr<Platform::SkeletonGraphic> animation;

protected:
    // The lookup replaces any animation assigned earlier; when it finds nothing, values are
    // ignored.
    void awake() override { animation = getComponent<Platform::SkeletonGraphic>(); }

private:
    LumHost::UI::ValueCallback timeScaleChanged;
};

// Any write of "disableUISpine" sends the models of every StaticUISkel below
// it (found when it was made) back to their pools.
class GuiSkelTriggerBinder : public LumHost::UI::GuiBinder {
public:
    void monitorProperties() override {
        GuiBinder::monitorProperties();
        if (!triggered) {
            // The value is not read, so writing false recycles the models just as true does.
            triggered = [this](const LumEngine::Dynamic&) {
                for (const auto& spot : spots) spot->RecycleModel();
            };
        }
        monitorProperty("disableUISpine", triggered);
    }

protected:
    // The list is taken once, so a StaticUISkel added below later is not reached by the trigger.
    void awake() override { spots = sceneObject()->getComponentsInChildren<StaticUISkel>(true); }

private:
    std::vector<std::shared_ptr<StaticUISkel>> spots;
    LumHost::UI::ValueCallback triggered;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<SkeleAnimationBinder>) {
    return LumHost::UI::describeBinder<SkeleAnimationBinder>("Brask.Quarvel.SkeleAnimationBinder");
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiSkelTriggerBinder>) {
    return LumHost::UI::describeBinder<GuiSkelTriggerBinder>("Brask.Quarvel.GuiSkelTriggerBinder");
}

}  // namespace Brask::Quarvel
