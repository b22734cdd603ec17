#include "framework/ui/display/GuiCanvasGroupBinder.h"

#include "framework/ui/binder/BinderProperty.h"
#include "platform/Debug.h"

namespace LumHost::UI {

void GuiCanvasGroupBinder::awake() {
    if (!myGroup) myGroup = getComponent<Platform::CanvasGroup>();
}

bool GuiCanvasGroupBinder::hasGroup() const {
    if (myGroup) return true;
    Platform::Debug::logError("CanvasGroup is Null at SceneObject: " + name(), sceneObject().get());
    return false;
}

void GuiCanvasGroupBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (canChangeInteractable) {
        if (!interactableChanged) {
            interactableChanged = [this](const Dynamic& value) {
                const bool interactable = value.as<bool>();
                if (!hasGroup()) return;
                myGroup->interactable = interactable;
                myGroup->blocksRaycasts = interactable;
            };
        }
        monitorProperty(BinderProperty::interactableProperty, interactableChanged);
    }
    if (canChangeAlpha) {
        if (!alphaChanged) {
            alphaChanged = [this](const Dynamic& value) {
                const float alpha = value.as<float>();
                if (hasGroup()) myGroup->alpha = alpha;
            };
        }
        monitorProperty(BinderProperty::alphaProperty, alphaChanged);
    }
}

}  // namespace LumHost::UI
